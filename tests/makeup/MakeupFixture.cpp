#include "MakeupFixture.hpp"

#include <algorithm>
#include <set>

#include "makeup/MakeupScenes.hpp"
#include "platform/Format.hpp"
#include "render/Image.hpp"
#include "render/Sprite.hpp"
#include "render/Texture.hpp"
#include "render/TextureCache.hpp"
#include "ui/MenuItemImage.hpp"

namespace lumesca::testing {

void MakeupFixture::SetUp() {
    PlaySceneFixture::SetUp();
    m_written.clear();
}

void MakeupFixture::writeGirlPictures(const GirlContent& girl) {
    const int id = static_cast<int>(girl.girl);
    if (std::find(m_written.begin(), m_written.end(), id) != m_written.end()) return;
    m_written.push_back(id);
    std::set<std::string> names = {girl.background, girl.tallBackground, "Dubai_Girl_panel.png", "INDpanel.png"};
    for (const SpriteDef& s : girl.sprites) names.insert(s.picture);
    for (const IconDef& i : girl.icons) names.insert(i.picture);
    for (const ItemDef& i : girl.items) {
        names.insert(i.defaultPicture);
        if (i.removePicture) names.insert(i.removePicture);
        for (int n = 1; n <= 11; ++n) names.insert(eng::format(i.format.c_str(), n));
    }
    for (const ListDef& l : girl.lists)
        for (int k = 0; k < l.count; ++k) names.insert(eng::format(l.thumbFormat.c_str(), l.firstFile + k));
    // Straight into the texture cache, where every sprite looks first: hundreds of files per
    // test would make the suite wait on the disk.
    const eng::Image square(kPictureSide, kPictureSide, {200, 120, 90, 255});
    for (const std::string& name : names) eng::TextureCache::instance().addTexture(name, square);
}

MakeupScene* MakeupFixture::open(int girlId) {
    if (const GirlContent* girl = MakeupContentFor(girlId)) writeGirlPictures(*girl);
    bool opened = false;
    switch (girlId) {
        case 1: opened = openScreen<indian_girl_makeup>(); break;
        case 2: opened = openScreen<Egypt_Girl_Makeup>(); break;
        case 3: opened = openScreen<Dubai_Girl_Makeup>(); break;
        case 4: opened = openScreen<Japanease_Girl_Makeup>(); break;
        case 5: opened = openScreen<Westurn_Girl_Makeup>(); break;
        case 6: opened = openScreen<Phase6_US>(); break;
        default: break;
    }
    return opened ? running() : nullptr;
}

std::string MakeupFixture::pictureOf(const eng::Node* node) {
    if (const auto* sprite = dynamic_cast<const eng::Sprite*>(node))
        return sprite->texture() ? sprite->texture()->fileName() : std::string();
    if (const auto* item = dynamic_cast<const eng::MenuItemImage*>(node)) return item->normalPicture();
    return {};
}

int MakeupFixture::praises() {
    int n = 0;
    for (const char* clip : kPraisePool) n += played(clip);
    return n;
}

MakeupScene* MakeupFixture::settled(int girl) {
    MakeupScene* scene = open(girl);
    settle(1.6);
    return scene;
}

// Calls the handler without a touch passing through the menu, so touchPoint must hold the press
// height before activate(). The row is the choice number less the first one: with first 1, choice
// 3 is row 2. A missing thumbnail ends this helper, not the test that called it.
void MakeupFixture::tapThumb(MakeupScene* scene, MakeupItem item, int k, float y) {
    const int c = scene->categoryOf(item);
    if (scene->content().sparkle == SparkleRule::ByCategory) scene->sparkleCategory = c;
    const int first = ChoicesOf(scene->content(), item).first;
    eng::MenuItemImage* thumb = scene->thumbAt(c, k - first);
    ASSERT_NE(thumb, nullptr);
    scene->touchPoint = {710, y};
    thumb->activate();
}

}  // namespace lumesca::testing
