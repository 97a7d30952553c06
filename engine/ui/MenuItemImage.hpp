// MenuItemImage: a menu item shown by pictures: a normal one, and optionally a selected one
// (while the finger is on it) and a disabled one. A missing optional picture falls back to the
// normal one. The item's content size is the normal picture's size; every picture is centred
// on the item.
//
// Pictures are usually made from file names (Sprites from the texture cache; a file that
// cannot be loaded shows the cache's placeholder); any nodes may stand in for them
// (`createWithPictures`). The item owns its pictures as children; exactly one of them is
// visible at a time. Colour set on the item tints every picture.
#pragma once

#include <string>

#include "ui/MenuItem.hpp"

namespace eng {

class MenuItemImage : public MenuItem {
    friend class Making;

public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected = {},
                                 const std::string& disabled = {}, Callback callback = {});
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback callback);
    template <class T, class Arg>
    static MenuItemImage* create(const std::string& normal, const std::string& selected, T* target,
                                 void (T::*fn)(Arg*)) {
        return create(normal, selected, std::string(), target, fn);
    }
    template <class T, class Arg>
    static MenuItemImage* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                 T* target, void (T::*fn)(Arg*)) {
        MenuItemImage* item = create(normal, selected, disabled, Callback());
        item->setCallback(target, fn);
        return item;
    }
    // Nodes as pictures; `selected` and `disabled` may be null.
    static MenuItemImage* createWithPictures(Node* normal, Node* selected = nullptr, Node* disabled = nullptr,
                                             Callback callback = {});

    const char* kind() const override { return "MenuItemImage"; }

    // The file names the item was made from (empty when made from nodes or not given).
    const std::string& normalPicture() const { return m_normalFile; }
    const std::string& selectedPicture() const { return m_selectedFile; }
    const std::string& disabledPicture() const { return m_disabledFile; }
    Node* normalImage() const { return m_normal; }
    Node* selectedImage() const { return m_selectedImage; }
    Node* disabledImage() const { return m_disabled; }
    // The picture on show now.
    Node* shownImage() const;

    void select() override;
    void unselect() override;
    void setEnabled(bool on) override;
    void setColor(Color3 c) override;

protected:
    MenuItemImage(Node* normal, Node* selected, Node* disabled);

private:
    void placePicture(Node* picture);
    void showState();

    Node* m_normal;  // children, owned through the tree
    Node* m_selectedImage;
    Node* m_disabled;
    std::string m_normalFile;
    std::string m_selectedFile;
    std::string m_disabledFile;
};

}  // namespace eng
