// The girls' makeup tables, checked as data: no scene is built here.
#include "makeup/MakeupContent.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/Globals.hpp"

namespace lumesca {
namespace {

// The ids that have content. The tests dereference MakeupContentFor directly for these, while an
// id without content gives null.
constexpr int kBuilt[] = {1, 2, 3};

// One expected list: the number of its first picture file, how many thumbnails it has, the tag of
// the first thumbnail and the height of the scrolled content.
struct ListCase {
    int girl;
    MakeupItem item;
    int firstFile, count, firstTag;
    float contentH;
};

TEST(MakeupContent, EachListHasItsFilesTagsAndContentHeight) {
    const ListCase cases[] = {
        {1, MakeupItem::Hair, 2, 9, 2002, 1200},      {1, MakeupItem::EyeColour, 1, 10, 3001, 1300},
        {1, MakeupItem::Eyelash, 2, 9, 5002, 1200},   {1, MakeupItem::Lipstick, 2, 9, 7002, 1160},
        {1, MakeupItem::Earring, 1, 10, 9001, 1970},  {2, MakeupItem::Hair, 2, 9, 2001, 1200},
        {2, MakeupItem::EyeColour, 2, 9, 3001, 1200}, {2, MakeupItem::Eyelash, 2, 9, 5001, 1200},
        {2, MakeupItem::Lipstick, 2, 9, 7001, 1200},  {2, MakeupItem::Blush, 1, 10, 8001, 1300},
        {3, MakeupItem::Hair, 2, 9, 2001, 1200},      {3, MakeupItem::Lipstick, 2, 9, 7001, 1150},
        {3, MakeupItem::Blush, 1, 10, 8001, 1600},    {3, MakeupItem::Necklace, 1, 10, 10001, 1970},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "girl " << c.girl << " item " << index(c.item));
        const ListDef* list = FindList(*MakeupContentFor(c.girl), c.item);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->firstFile, c.firstFile);
        EXPECT_EQ(list->count, c.count);
        EXPECT_EQ(list->firstTag, c.firstTag);
        EXPECT_EQ(list->contentH, c.contentH);
    }
}

TEST(MakeupContent, ListsAreInBuildOrderAndCountTheirThumbnails) {
    const int totals[] = {77, 76, 77};
    for (int i = 0; i < 3; ++i) {
        const GirlContent& girl = *MakeupContentFor(kBuilt[i]);
        SCOPED_TRACE(girl.className);
        EXPECT_EQ(girl.lists.size(), 8u);
        int total = 0;
        std::size_t frame = 0;
        for (const ListDef& list : girl.lists) {
            while (frame < std::size(kListFrames) && kListFrames[frame].item != list.item) ++frame;
            EXPECT_LT(frame, std::size(kListFrames)) << "list " << index(list.item) << " out of build order";
            EXPECT_LE(list.count, kMaxThumbs);
            EXPECT_GE(list.flyCount, 1);
            EXPECT_LE(list.flyCount, list.count);
            total += list.count;
        }
        EXPECT_EQ(total, totals[i]);
    }
    EXPECT_EQ(FindList(kDubaiMakeup, MakeupItem::Eyeliner), nullptr);
    EXPECT_EQ(FindList(kIndiaMakeup, MakeupItem::Bindi), nullptr);
    EXPECT_EQ(FindList(kEgyptMakeup, MakeupItem::Necklace), nullptr);
}

TEST(MakeupContent, EveryIconListAndSpriteOfAGirlFitsHerOtherTables) {
    for (int id : kBuilt) {
        const GirlContent& girl = *MakeupContentFor(id);
        SCOPED_TRACE(girl.className);
        EXPECT_EQ(static_cast<int>(girl.girl), id);
        std::set<int> numbers;
        for (int c : girl.category) {
            EXPECT_GE(c, 0);
            EXPECT_LE(c, kMaxCategory);
            if (c) {
                EXPECT_TRUE(numbers.insert(c).second) << "category " << c << " given twice";
            }
        }
        EXPECT_EQ(girl.icons.size(), 8u);
        for (const IconDef& icon : girl.icons) {
            EXPECT_NE(FindList(girl, icon.item), nullptr) << "icon " << icon.picture << " opens no list";
            EXPECT_NE(girl.category[static_cast<std::size_t>(index(icon.item))], 0);
            EXPECT_GE(icon.page, 1);
            EXPECT_LE(icon.page, girl.pageLayers);
        }
        for (const ListDef& list : girl.lists) {
            EXPECT_NE(girl.category[static_cast<std::size_t>(index(list.item))], 0);
            EXPECT_NE(ListFrameFor(list.item), nullptr);
        }
        int restores = 0;
        for (const SpriteDef& s : girl.sprites) {
            if (s.restores == kNoItem) continue;
            ++restores;
            EXPECT_NE(FindItem(girl, static_cast<MakeupItem>(s.restores)), nullptr) << s.picture;
        }
        EXPECT_EQ(restores, static_cast<int>(girl.items.size()));
    }
}

// A girl's strip is the shared one with her changes: a slot given another item shows that
// item's picture, a removed slot closes up without reordering the rest, and what a change
// does not name stays as shared.
TEST(MakeupContent, AStripIsTheSharedOneWithTheGirlsChanges) {
    constexpr StripIcons strip = StripWith({
        {.slot = 2, .y = 1},
        {.slot = 5, .removed = true},
        {.slot = 6, .item = MakeupItem::Necklace, .burst = BurstAt::Own},
    });
    const std::span<const IconDef> icons = strip.view();
    ASSERT_EQ(icons.size(), kStripSlots - 1);
    const MakeupItem order[] = {MakeupItem::Hair,    MakeupItem::EyeColour, MakeupItem::Lipstick, MakeupItem::EyeShadow,
                                MakeupItem::Eyelash, MakeupItem::Necklace,  MakeupItem::Earring};
    for (std::size_t n = 0; n < icons.size(); ++n) EXPECT_EQ(icons[n].item, order[n]) << n;
    EXPECT_FLOAT_EQ(icons[2].y, 1);
    EXPECT_FLOAT_EQ(icons[2].x, kStripIcons[2].x);
    EXPECT_STREQ(icons[5].picture, "Dubai_Girl_neckleas.png");
    EXPECT_EQ(icons[5].page, kStripIcons[6].page);
    EXPECT_FLOAT_EQ(icons[5].y, kStripIcons[6].y);
    EXPECT_EQ(icons[5].burst, BurstAt::Own);
    // Dubai's blush moves into the eyeliner's slot and brings the blush picture with it.
    EXPECT_STREQ(kDubaiMakeup.icons[5].picture, "Dubai_Girl_blush.png");
    EXPECT_EQ(kDubaiMakeup.icons[5].item, MakeupItem::Blush);
}

TEST(MakeupContent, TheChoiceNumberNamesThePictureTheThumbnailShows) {
    struct Case {
        int girl;
        MakeupItem item;
        int k, file;
    };
    // Egypt's hair thumbnail with tag 2005 shows picture 6; India's with tag 2006 shows 6.
    const Case cases[] = {
        {2, MakeupItem::Hair, 5, 6},      {1, MakeupItem::Hair, 6, 6},      {3, MakeupItem::Hair, 3, 4},
        {2, MakeupItem::EyeColour, 2, 3}, {1, MakeupItem::EyeColour, 2, 2}, {3, MakeupItem::EyeColour, 2, 2},
        {2, MakeupItem::Eyelash, 4, 5},   {1, MakeupItem::Eyelash, 6, 6},   {3, MakeupItem::Lipstick, 1, 2},
        {3, MakeupItem::Necklace, 5, 5},  {2, MakeupItem::Earring, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "girl " << c.girl << " item " << index(c.item) << " k " << c.k);
        const GirlContent& girl = *MakeupContentFor(c.girl);
        EXPECT_TRUE(ChoicesOf(girl, c.item).contains(c.k));
        // The file follows from the distance to the first tag. Egypt's hair starts at tag 2001
        // with file 2, so choice 5 (tag 2005) gives 2 + 4 = 6; India's starts at tag 2002 with
        // file 2, so choice 6 (tag 2006) also gives 2 + 4 = 6.
        EXPECT_EQ(FileFor(girl, c.item, c.k), c.file);
    }
    // India's nine hair choices run from 2 to 10 and Egypt's from 1 to 9, so 1 and 10 fall just
    // outside. An item without a list has no choices at all.
    EXPECT_FALSE(ChoicesOf(kIndiaMakeup, MakeupItem::Hair).contains(1));
    EXPECT_FALSE(ChoicesOf(kEgyptMakeup, MakeupItem::Hair).contains(10));
    EXPECT_FALSE(ChoicesOf(kIndiaMakeup, MakeupItem::Bindi).contains(1));
}

TEST(MakeupContent, EachItemKeepsItsOwnChoiceGlobal) {
    std::set<int*> globals;
    // Collects addresses, not values. Two items sharing one global would fall together in the set
    // and leave it smaller than the item count.
    for (int i = 0; i < kMakeupItemCount; ++i) globals.insert(&ChoiceGlobal(static_cast<MakeupItem>(i)));
    EXPECT_EQ(globals.size(), static_cast<std::size_t>(kMakeupItemCount));
    EXPECT_EQ(&ChoiceGlobal(MakeupItem::EyeColour), &EyeLense_var);
    EXPECT_EQ(&ChoiceGlobal(MakeupItem::Necklace), &nackless_var);
    // The name is compared as text, so renaming the variable means changing the string that goes
    // with it too.
    EXPECT_STREQ(ChoiceGlobalName(MakeupItem::Necklace), "nackless_var");
    EXPECT_EQ(MakeupContentFor(0), nullptr);
    EXPECT_EQ(MakeupContentFor(7), nullptr);
}

}  // namespace
}  // namespace lumesca
