#include "makeup/MakeupContent.hpp"

#include <iterator>

#include "common/Globals.hpp"

namespace lumesca {

// Returns the variable itself, so assigning to the result changes the stored choice.
int& ChoiceGlobal(MakeupItem item) {
    switch (item) {
        case MakeupItem::Hair: return hair_var;
        case MakeupItem::EyeColour: return EyeLense_var;
        case MakeupItem::Lipstick: return LipStick_var;
        case MakeupItem::EyeShadow: return Eyeshadow_var;
        case MakeupItem::Eyelash: return EyeLash_var;
        case MakeupItem::Eyeliner: return Eyeliner_var;
        case MakeupItem::Blush: return blush_var;
        case MakeupItem::Earring: return EarRing_var;
        case MakeupItem::Necklace: return nackless_var;
        case MakeupItem::Bow: return bow_var;
        case MakeupItem::NoseRing: return nosering_var;
        case MakeupItem::Bindi: return bindi_var;
    }
    return hair_var;  // unreachable: every item is listed above
}

// Has to stay in step with ChoiceGlobal(): each name must be that of the variable returned there
// for the same item.
const char* ChoiceGlobalName(MakeupItem item) {
    switch (item) {
        case MakeupItem::Hair: return "hair_var";
        case MakeupItem::EyeColour: return "EyeLense_var";
        case MakeupItem::Lipstick: return "LipStick_var";
        case MakeupItem::EyeShadow: return "Eyeshadow_var";
        case MakeupItem::Eyelash: return "EyeLash_var";
        case MakeupItem::Eyeliner: return "Eyeliner_var";
        case MakeupItem::Blush: return "blush_var";
        case MakeupItem::Earring: return "EarRing_var";
        case MakeupItem::Necklace: return "nackless_var";
        case MakeupItem::Bow: return "bow_var";
        case MakeupItem::NoseRing: return "nosering_var";
        case MakeupItem::Bindi: return "bindi_var";
    }
    return "?";
}

const ListFrame* ListFrameFor(MakeupItem item) {
    for (const ListFrame& f : kListFrames)
        if (f.item == item) return &f;
    return nullptr;
}

// Null is a normal answer, for instance for the eyeliner, so callers must test it.
const CategoryPrompt* PromptFor(MakeupItem item) {
    for (const CategoryPrompt& p : kCategoryPrompts)
        if (p.item == item) return &p;
    return nullptr;
}

const char* USPromptFor(int voiceIndex) {
    // The position is the voice index, so the null entries hold places and must stay: category 3,
    // the lipstick, reads entry 4.
    static constexpr const char* kPrompts[] = {
        nullptr,
        "time to look different today.mp3",
        "select a beautiful hair style .mp3",
        "choose a nice eye color lence .mp3",
        "time to pick a nice color lips stick .mp3",
        "hey i wish to do eye shadow .mp3",
        "let me put a nice eye lashes .mp3",
        nullptr,
        "time to do nice shade of blush .mp3",
        "i wish to wear nice ear rings today .mp3",
        "select a gorgerous and nice neckless .mp3",
        "pick a beautiful bow for me .mp3",
        ".mp3",
    };
    // The size is cast to int so that the comparison stays signed.
    if (voiceIndex < 0 || voiceIndex >= static_cast<int>(std::size(kPrompts))) return nullptr;
    return kPrompts[voiceIndex];
}

const GirlContent* MakeupContentFor(int girlId) {
    switch (girlId) {
        case 1: return &kIndiaMakeup;
        case 2: return &kEgyptMakeup;
        case 3: return &kDubaiMakeup;
        case 4: return &kJapanMakeup;
        case 5: return &kWesternMakeup;
        case 6: return &kUSMakeup;
        default: return nullptr;
    }
}

const ItemDef* FindItem(const GirlContent& girl, MakeupItem item) {
    for (const ItemDef& s : girl.items)
        if (s.item == item) return &s;
    return nullptr;
}

const ListDef* FindList(const GirlContent& girl, MakeupItem item) {
    for (const ListDef& s : girl.lists)
        if (s.item == item) return &s;
    return nullptr;
}

ChoiceRange ChoicesOf(const GirlContent& girl, MakeupItem item) {
    const ListDef* list = FindList(girl, item);
    const ListFrame* frame = ListFrameFor(item);
    if (!list || !frame) return {1, 0};
    const int first = list->firstTag - frame->tagBase;
    return {first, first + list->count - 1};
}

int FileFor(const GirlContent& girl, MakeupItem item, int k) {
    const ListDef* list = FindList(girl, item);
    const ListFrame* frame = ListFrameFor(item);
    if (!list || !frame) return k;
    return k + list->firstFile - (list->firstTag - frame->tagBase);
}

}  // namespace lumesca
