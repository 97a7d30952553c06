/*
 * Shows a menu item through up to three child pictures and keeps their visibility in step with the
 * item's state. A state change is stored by MenuItem first; showState() then asks shownImage()
 * which picture fits and hides the others. Creation from file names makes the sprites and goes
 * through the same path as creation from nodes.
 */
#include "ui/MenuItemImage.hpp"

#include <cassert>

#include "base/Make.hpp"
#include "render/Sprite.hpp"

namespace eng {

MenuItemImage::MenuItemImage(Node* normal, Node* selected, Node* disabled)
    : m_normal(normal), m_selectedImage(selected), m_disabled(disabled) {
    assert(normal && "MenuItemImage: a normal picture is required");
    // Set before placing, because placePicture() centres on this size: a 100 by 40 normal picture
    // puts every picture at (50, 20).
    setContentSize(normal->contentSize());
    placePicture(m_normal);
    placePicture(m_selectedImage);
    placePicture(m_disabled);
    showState();
}

MenuItemImage* MenuItemImage::createWithPictures(Node* normal, Node* selected, Node* disabled, Callback callback) {
    auto* item = make<MenuItemImage>(normal, selected, disabled);
    item->setCallback(std::move(callback));
    return item;
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback callback) {
    Node* normalSprite = Sprite::create(normal);
    // An empty name leaves the picture null, which shownImage() answers with the normal one.
    Node* selectedSprite = selected.empty() ? nullptr : Sprite::create(selected);
    Node* disabledSprite = disabled.empty() ? nullptr : Sprite::create(disabled);
    MenuItemImage* item = createWithPictures(normalSprite, selectedSprite, disabledSprite, std::move(callback));
    item->m_normalFile = normal;
    item->m_selectedFile = selected;
    item->m_disabledFile = disabled;
    return item;
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Callback callback) {
    return create(normal, selected, std::string(), std::move(callback));
}

void MenuItemImage::placePicture(Node* picture) {
    if (!picture) return;
    const Size s = contentSize();
    picture->setAnchorPoint({0.5f, 0.5f});
    picture->setPosition(s.width / 2, s.height / 2);
    addChild(picture);
}

Node* MenuItemImage::shownImage() const {
    // Tested before the highlight, so an item disabled while selected does not show its selected
    // picture.
    if (!isEnabled()) return m_disabled ? m_disabled : m_normal;
    if (isSelected() && m_selectedImage) return m_selectedImage;
    return m_normal;
}

void MenuItemImage::showState() {
    const Node* shown = shownImage();
    for (Node* picture : {m_normal, m_selectedImage, m_disabled})
        if (picture) picture->setVisible(picture == shown);
}

void MenuItemImage::select() {
    // The flag must change first, since showState() reads it back through isSelected().
    MenuItem::select();
    showState();
}

void MenuItemImage::unselect() {
    MenuItem::unselect();
    showState();
}

void MenuItemImage::setEnabled(bool on) {
    MenuItem::setEnabled(on);
    showState();
}

void MenuItemImage::setColor(Color3 c) {
    MenuItem::setColor(c);
    // Hidden pictures are tinted too, so a later state change keeps the colour.
    for (Node* picture : {m_normal, m_selectedImage, m_disabled})
        if (picture) picture->setColor(c);
}

}  // namespace eng
