#include "MakeupFixture.hpp"

#include <algorithm>
#include <set>

#include "audio/Audio.hpp"
#include "makeup/MakeupScenes.hpp"
#include "platform/Format.hpp"
#include "render/Image.hpp"
#include "render/Sprite.hpp"
#include "render/Texture.hpp"
#include "render/TextureCache.hpp"
#include "ui/MenuItemImage.hpp"

namespace lumesca::testing {

void MakeupFixture::SetUp() {
    WidgetFixture::SetUp();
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
    eng::Scene* scene = nullptr;
    switch (girlId) {
        case 1: scene = indian_girl_makeup::scene(); break;
        case 2: scene = Egypt_Girl_Makeup::scene(); break;
        case 3: scene = Dubai_Girl_Makeup::scene(); break;
        case 4: scene = Japanease_Girl_Makeup::scene(); break;
        case 5: scene = Westurn_Girl_Makeup::scene(); break;
        case 6: scene = Phase6_US::scene(); break;
        default: return nullptr;
    }
    eng::Director& director = eng::Director::instance();
    if (director.runningScene()) {
        director.replaceScene(scene);
    } else {
        director.runWithScene(scene);
    }
    frames(1);
    return running();
}

MakeupScene* MakeupFixture::running() const {
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (!scene || scene->children().empty()) return nullptr;
    return dynamic_cast<MakeupScene*>(scene->children().front());
}

std::string MakeupFixture::pictureOf(const eng::Node* node) {
    if (const auto* sprite = dynamic_cast<const eng::Sprite*>(node))
        return sprite->texture() ? sprite->texture()->fileName() : std::string();
    if (const auto* item = dynamic_cast<const eng::MenuItemImage*>(node)) return item->normalPicture();
    return {};
}

std::vector<std::string> MakeupFixture::effectsPlayed() {
    std::vector<std::string> out;
    for (const eng::AudioCall& c : eng::Audio::instance().calls())
        if (c.kind == eng::AudioCall::Kind::PlayEffect) out.push_back(c.file);
    return out;
}

int MakeupFixture::played(const std::string& clip) {
    const auto all = effectsPlayed();
    return static_cast<int>(std::count(all.begin(), all.end(), clip));
}

int MakeupFixture::praises() {
    int n = 0;
    for (const char* clip : kPraisePool) n += played(clip);
    return n;
}

MakeupScene* MakeupFixture::settled(int girl) {
    MakeupScene* scene = open(girl);
    wait(1.6);
    eng::Audio::instance().clearCalls();
    return scene;
}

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
