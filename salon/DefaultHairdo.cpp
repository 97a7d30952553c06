#include <span>

#include "common/Globals.hpp"
#include "render/Sprite.hpp"
#include "render/TextureCache.hpp"
#include "salon/HairSalon.hpp"
#include "salon/tables/DefaultHairTables.hpp"
#include "scene/WindowSize.hpp"

namespace lumesca {
namespace {

const char* StylePicture(int style) {
    switch (style) {
        case HairStraight: return "Straight_Hair_1.png";
        case HairCurl: return "Curl_Hair_1.png";
        case HairSoftCurl: return "Soft_Curl_Hair_1.png";
        default: return nullptr;
    }
}

}  // namespace

// The window is read for each value, as every design conversion of the game reads it.
float HairSalon::DefaultHairLength(double lengthFactor) {
    const double q = static_cast<double>(eng::windowSize().height) * lengthFactor;
    const float w = eng::windowSize().width;
    const float h = eng::windowSize().height;
    const double d = w > h ? 768.0 : 1024.0;
    return static_cast<float>(q / d);
}

void HairSalon::SetDefaultHait() {
    // Read fresh on purpose: the hairdo is whoever's `SelectedGirl` names now, whoever the
    // salon was built for.
    const DefaultHairTables tables = DefaultHairSelection(SelectedGirl);
    // A row beyond the strands built (India's spare rows, the US girl's two missing back
    // strands, another girl's tables on this salon) is passed over whole.
    const auto apply = [this](std::span<const DefaultHairRow> rows, eng::Sprite* const* sprites, std::size_t built,
                              std::size_t styleBase) {
        for (std::size_t k = 0; k < rows.size() && k < built; ++k) {
            eng::Sprite* strand = sprites[k];
            strand->setRotation(rows[k].rotation);
            strand->setScaleY(DefaultHairLength(rows[k].lengthFactor));
            strandStyles[styleBase + k] = rows[k].style;
        }
    };
    apply(tables.front, frontStrandSprites, frontStrandPositions.size(), 0);
    apply(tables.back, backStrandSprites, backStrandPositions.size(), kMaxStrands);

    const auto dress = [this](eng::Sprite* const* sprites, std::size_t built, std::size_t styleBase) {
        for (std::size_t k = 0; k < built; ++k)
            if (const char* picture = StylePicture(strandStyles[styleBase + k]))
                sprites[k]->setTexture(eng::TextureCache::instance().addImage(picture));
    };
    dress(frontStrandSprites, frontStrandPositions.size(), 0);
    dress(backStrandSprites, backStrandPositions.size(), kMaxStrands);

    SetPreviousRotation();
}

}  // namespace lumesca
