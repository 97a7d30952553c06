// The girls' rows, by field name, and the tables every girl shares. The shared tables are laid
// out by hand, several entries to a line.
#include "second_salon/SecondSalonContent.hpp"

#include <cstddef>

namespace lumesca {
namespace {

constexpr SecondSalonGirl kIndia{
    .girl = GirlId::India,
    .hangingStrandLast = 124,
    .uprightStrandCount = 404,
    .background = "INDbackground.png",
    .irisHome = {{276, 562}, {478, 567}},
    .body = {"INDchar_body.png", {386, 62}},
    .face = {"INDchar1_face.png", {376, 576}},
    .earLeft = {"INDchar1_ear_L.png", {193, 516}},
    .earRight = {"INDchar1_ear_R.png", {567, 516}},
    .eyeWhiteLeft = {"INDchar1_white_part_L.png", {278, 562}},
    .eyeWhiteRight = {"INDchar1_white_part_R.png", {471, 566}},
    .eyebrowLeft = {"INDchar1_eyebrow_L_3.png", {279, 627}},
    .eyebrowRight = {"INDchar1_eyebrow_R_3.png", {483, 626}},
    .iris = "INDeye-colour1.png",
    .irisScale = 1.1f,
    .eyelidLeft = {"INDNewchar1_eye_ani_1.png", {274, 570}},
    .eyelidRight = {"INDNewchar1_eye_ani_1.png", {484, 572}},
    .nose = {"INDchar1_nose.png", {381, 522}},
    .lips = {"INDlips.png", {383, 397}},
    .hairArea = {"1.India.png", {380, 713}},
    .lidFrames = {"INDNewchar1_eye_ani_1.png", "INDNewchar1_eye_ani_2.png", "INDNewchar1_eye_ani_3.png"},
    .browNeutral = {"INDchar1_eyebrow_L_3.png", "INDchar1_eyebrow_R_3.png"},
    .browSad = {"INDchar1_eyebrow_L_5.png", "INDchar1_eyebrow_R_5.png"},
    .browClosed = {"INDchar1_eyebrow_L_5.png", "INDchar1_eyebrow_R_5.png"},
    .browHappy = {"INDchar1_eyebrow_L_6.png", "INDchar1_eyebrow_R_6.png"},
    .lipsNeutral = "INDchar1_lips_7.png",
    .lipsSad = "INDchar1_lips_12.png",
    .lipsClosed = "INDchar1_lips_13.png",
    .lipsHappy = {"INDchar1_lips_14.png", "INDchar1_lips_15.png", "INDchar1_lips_16.png", "INDchar1_lips_17.png"},
    .lipsHappyFrames = 4,
};

constexpr SecondSalonGirl kEgypt{
    .girl = GirlId::Egypt,
    .hangingStrandLast = 76,
    .uprightStrandCount = 379,
    .background = "EGYPT_Background.png",
    .irisHome = {{296, 556}, {476, 558}},
    .body = {"EGYPTbody.png", {391, 97}},
    .face = {"EGYPTchar1_face.png", {386, 584}},
    .earLeft = {"EGYPTchar1_ear_L.png", {215, 502}},
    .earRight = {"EGYPTchar1_ear_R.png", {558, 510}},
    .eyeWhiteLeft = {"EGYPT_eye- back.png", {388, 560}},
    .eyebrowLeft = {"EGYPT_eyeBroL3.png", {291, 612}},
    .eyebrowRight = {"EGYPT_eyeBroR3.png", {478, 613}},
    .iris = "EGYPTNeye-colour.png",
    .eyelidLeft = {"EGYPTchar2_eye_ani_1.png", {293, 566}},
    .eyelidRight = {"EGYPTchar2_eye_ani_1.png", {480, 568}},
    .nose = {"EGYPTchar1_nose.png", {385, 515}},
    .lips = {"EGYPTLips_7.png", {387, 397}},
    .hairArea = {"2.EGYPT.png", {385, 709}},
    .lidFrames = {"EGYPTchar2_eye_ani_1.png", "EGYPTchar2_eye_ani_2.png", "EGYPTchar2_eye_ani_3.png"},
    .browNeutral = {"EGYPT_eyeBroL3.png", "EGYPT_eyeBroR3.png"},
    .browSad = {"EGYPT_eyeBroL2.png", "EGYPT_eyeBroR2.png"},
    .browClosed = {"EGYPT_eyeBroL2.png", "EGYPT_eyeBroR2.png"},
    .browHappy = {"EGYPT_eyeBroL1.png", "EGYPT_eyeBroR1.png"},
    .lipsNeutral = "EGYPTLips_7.png",
    .lipsSad = "EGYPTLips_12.png",
    .lipsClosed = "EGYPTLips_13.png",
    .lipsHappy = {"EGYPTLips_15.png", "EGYPTLips_16.png", "EGYPTLips_17.png"},
};

constexpr SecondSalonGirl kDubai{
    .girl = GirlId::Dubai,
    .hangingStrandLast = 116,
    .uprightStrandCount = 441,
    .background = "DUBAIBackground.png",
    .irisHome = {{325, 539}, {508, 540}},
    .body = {"DUBAIbody.png", {420, 75}},
    .face = {"DUBAI_char1_face.png", {416, 565}},
    .earLeft = {"DUBAI_char1_ear_L.png", {231, 497}},
    .earRight = {"DUBAI_char1_ear_R.png", {596, 495}},
    .eyeWhiteLeft = {"DUBAI_char1_white_part_L.png", {324, 537}},
    .eyeWhiteRight = {"DUBAI_char1_white_part_R.png", {503, 540}},
    .eyebrowLeft = {"DUBAI_char1_eyebrow_L_6.png", {325, 589}},
    .eyebrowRight = {"DUBAI_char1_eyebrow_R_6.png", {497, 589}},
    .iris = "DUBAINeye-colour.png",
    .eyelidLeft = {"DUBAIchar3_eye_ani_1.png", {323, 542}},
    .eyelidRight = {"DUBAIchar3_eye_ani_1.png", {509, 543}},
    .nose = {"DUBAIchar1_nose.png", {409, 491}},
    .lips = {"DUBA_lips7.png", {413, 375}},
    .hairArea = {"3.DUBAI.png", {413, 701}},
    .hairAreaZ = 4,
    .showsNose = true,
    .lidFrames = {"DUBAIchar3_eye_ani_1.png", "DUBAIchar3_eye_ani_2.png", "DUBAIchar3_eye_ani_3.png"},
    .browNeutral = {"DUBAI_char1_eyebrow_L_6.png", "DUBAI_char1_eyebrow_R_6.png"},
    .browSad = {"DUBAI_char1_eyebrow_L_5.png", "DUBAI_char1_eyebrow_R_5.png"},
    .browClosed = {"DUBAI_char1_eyebrow_L_5.png", "DUBAI_char1_eyebrow_R_5.png"},
    .browHappy = {"DUBAI_char1_eyebrow_L_6.png", "DUBAI_char1_eyebrow_R_6.png"},
    .lipsNeutral = "DUBA_lips7.png",
    .lipsSad = "DUBA_lips12.png",
    .lipsClosed = "DUBA_lips12.png",
    .lipsHappy = {"DUBA_lips14.png", "DUBA_lips16.png", "DUBA_lips17.png"},
};

constexpr SecondSalonGirl kJapan{
    .girl = GirlId::Japan,
    .hangingStrandLast = 90,
    .uprightStrandCount = 396,
    .background = "JAPANEASE_Background.png",
    .irisHome = {{294, 493}, {490, 497}},
    .body = {"japan_half_body.png", {396, 70}},
    .face = {"japan_char1_face.png", {388, 505}},
    .earLeft = {"japan_character_char1_ear_L.png", {212, 451}},
    .earRight = {"japan_char_char1_ear_R.png", {568, 449}},
    .eyeWhiteLeft = {"japan_char_char1_white_part_L.png", {297, 497}},
    .eyeWhiteRight = {"japan_char_char1_white_part_R.png", {486, 500}},
    .eyebrowLeft = {"japan_char1_eyebrow_L_3.png", {287, 551}},
    .eyebrowRight = {"japan_char1_eyebrow_R_3.png", {491, 550}},
    .iris = "JAPNNeye-colour.png",
    .eyelidLeft = {"JapanessAni1.png", {297, 498}},
    .eyelidRight = {"JapanessAni1.png", {490, 501}},
    .nose = {"japan_char1_nose.png", {390, 436}},
    .lips = {"japan_girl_char1_lips_14.png", {392, 340}},
    .hairArea = {"japan_hair_point.png", {388, 626}},
    .lidFrames = {"JapanessAni1.png", "JapanessAni2.png", "JapanessAni3.png"},
    .browNeutral = {"japan_char1_eyebrow_L_3.png", "japan_char1_eyebrow_R_3.png"},
    .browSad = {"japan_char1_eyebrow_L_3.png", "japan_char1_eyebrow_R_3.png"},
    .browClosed = {"japan_char1_eyebrow_L_5.png", "japan_char1_eyebrow_R_5.png"},
    .browHappy = {"japan_char1_eyebrow_L_3.png", "japan_char1_eyebrow_R_1.png"},
    .lipsNeutral = "japan_girl_char1_lips_14.png",
    .lipsSad = "japan_girl_char1_lips_12.png",
    .lipsClosed = "japan_girl_char1_lips_13.png",
    .lipsHappy = {"japan_girl_char1_lips_15.png", "japan_girl_char1_lips_16.png", "japan_girl_char1_lips_17.png"},
};

constexpr SecondSalonGirl kWestern{
    .girl = GirlId::Western,
    .hangingStrandLast = 82,
    .uprightStrandCount = 392,
    .background = "WESTURN_bg.png",
    .irisHome = {{300, 512}, {473, 514}},
    .body = {"western_girl_body.png", {388, 54}},
    .face = {"western_girl_char1_face.png", {388, 539}},
    .earLeft = {"western_girl_char1_ear_L.png", {218, 476}},
    .earRight = {"western_girl_char1_ear_R.png", {560, 476}},
    .eyeWhiteLeft = {"western_girl_char1_white_part_L.png", {298, 510}},
    .eyeWhiteRight = {"western_girl_char1_white_part_R.png", {474, 511}},
    .eyebrowLeft = {"western_girl_char1_eyebrow_L_3.png", {297, 554}},
    .eyebrowRight = {"western_girl_char1_eyebrow_R_3.png", {470, 554}},
    .iris = "WESTNeye-colour.png",
    .eyelidLeft = {"WestAni1.png", {302, 516}},
    .eyelidRight = {"WestAni1.png", {473, 516}},
    .nose = {"western_girl_char1_nose.png", {386, 458}},
    .lips = {"western_girl_char1_lips_5.png", {385, 362}},
    .hairArea = {"western_girl_hair_point_demo.png", {387, 654}},
    .lidFrames = {"WestAni1.png", "WestAni2.png", "WestAni3.png"},
    .browNeutral = {"western_girl_char1_eyebrow_L_3.png", "western_girl_char1_eyebrow_R_3.png"},
    .browSad = {"western_girl_char1_eyebrow_L_5.png", "western_girl_char1_eyebrow_R_6.png"},
    .browClosed = {"western_girl_char1_eyebrow_L_5.png", "western_girl_char1_eyebrow_R_6.png"},
    .browHappy = {"western_girl_char1_eyebrow_L_6.png", "western_girl_char1_eyebrow_R_5.png"},
    .lipsNeutral = "western_girl_char1_lips_14.png",
    .lipsSad = "western_girl_char1_lips_12.png",
    .lipsClosed = "western_girl_char1_lips_13.png",
    .lipsHappy = {"western_girl_char1_lips_14.png", "western_girl_char1_lips_15.png", "western_girl_char1_lips_16.png",
                  "western_girl_char1_lips_17.png"},
    .lipsHappyFrames = 4,
};

constexpr SecondSalonGirl kUS{
    .girl = GirlId::US,
    .hangingStrandLast = 89,
    .uprightStrandCount = 316,
    .background = "US_Background.png",
    .irisHome = {{299, 535}, {472, 532}},
    .body = {"us_girl_body.png", {392, 111}},
    .face = {"us_girl_char1_face.png", {385, 544}},
    .earLeft = {"us_girl_char1_ear_L.png", {231, 498}},
    .earRight = {"us_girl_char1_ear_R.png", {543, 498}},
    .eyeWhiteLeft = {"us_girl_char1_white_part_L.png", {304, 534}},
    .eyeWhiteRight = {"us_girl_char1_white_part_L.png", {468, 531}},
    .eyeWhiteRightMirrored = true,
    .eyebrowLeft = {"us_girl_char1_eyebrow_L_3.png", {301, 593}},
    .eyebrowRight = {"us_girl_char1_eyebrow_R_3.png", {473, 590}},
    .iris = "USNeye-colour.png",
    .eyelidLeft = {"UsAni1.png", {294, 541}},
    .eyelidRight = {"UsAni1.png", {474, 540}},
    .nose = {"us_girl_char1_nose.png", {391, 503}},
    .lips = {"US_lips14.png", {387, 395}},
    .hairArea = {"us_girl_hair_point_demo.png", {384, 658}},
    .lidFrames = {"UsAni1.png", "UsAni2.png", "UsAni3.png"},
    .browNeutral = {"us_girl_char1_eyebrow_L_3.png", "us_girl_char1_eyebrow_R_3.png"},
    .browSad = {"us_girl_char1_eyebrow_L_5.png", "us_girl_char1_eyebrow_R_5.png"},
    .browClosed = {"us_girl_char1_eyebrow_L_5.png", "us_girl_char1_eyebrow_R_5.png"},
    .browHappy = {"us_girl_char1_eyebrow_L_6.png", "us_girl_char1_eyebrow_R_6.png"},
    .lipsNeutral = "US_lips14.png",
    .lipsSad = "US_lips12.png",
    .lipsClosed = "US_lips13.png",
    .lipsHappy = {"US_lips14.png", "US_lips15.png", "US_lips16.png"},
};

// By GirlId - 1.
constexpr const SecondSalonGirl* kGirls[kSecondSalonGirls] = {&kIndia, &kEgypt, &kDubai, &kJapan, &kWestern, &kUS};

constexpr bool InGirlOrder() {
    for (int g = 1; g <= kSecondSalonGirls; ++g)
        if (kGirls[g - 1]->girl != static_cast<GirlId>(g)) return false;
    return true;
}
static_assert(InGirlOrder(), "a girl's row stands at her GirlId - 1");

// The smile plays the first lipsHappyFrames pictures: each of them has to be there.
constexpr bool SmilesHold() {
    for (const SecondSalonGirl* g : kGirls) {
        if (g->lipsHappyFrames < 1 || g->lipsHappyFrames > static_cast<int>(g->lipsHappy.size())) return false;
        for (int f = 0; f < g->lipsHappyFrames; ++f)
            if (!g->lipsHappy[static_cast<std::size_t>(f)]) return false;
    }
    return true;
}
static_assert(SmilesHold(), "every smile frame a girl plays is named");

}  // namespace

const SecondSalonGirl* SecondSalonGirlFor(int girl) {
    if (girl < 1 || girl > kSecondSalonGirls) return nullptr;
    return kGirls[girl - 1];
}

// clang-format off
const std::array<DesignXY, kBubbleCount> kBubbleHomes = {{
    {180, 574}, {181, 606}, {185, 634}, {183, 675}, {185, 705}, {204, 743}, {198, 778}, {234, 815},
    {255, 830}, {298, 836}, {338, 846}, {382, 859}, {420, 857}, {444, 850}, {483, 831}, {520, 812},
    {543, 778}, {555, 744}, {564, 713}, {569, 678}, {574, 653}, {572, 624}, {572, 593}, {233, 697},
    {250, 767}, {266, 737}, {291, 799}, {339, 802}, {382, 804}, {430, 804}, {477, 786}, {510, 746},
    {523, 699}, {469, 741}, {436, 758}, {411, 729}, {380, 734}, {330, 731}, {313, 754}, {371, 767},
    {403, 785}, {160, 756}, {182, 826}, {206, 859}, {255, 873}, {301, 880}, {348, 887}, {405, 900},
    {455, 898}, {486, 877}, {526, 857}, {564, 828}, {581, 782}, {161, 799}, {217, 659}, {145, 668},
}};

// Twenty places, index 0 to 19, within x 267 to 528 and y 343 to 695, where y grows upward. They
// are starting points: with kDropFall at 40, drop 0 goes from y 669 down to 629, so a place moved
// lower also moves the end of its fall. The order sets the timing too, since kDropStagger is
// multiplied by the index: drop 5 waits 0.5 s and drop 19 waits 1.9 s. Reordering the entries
// therefore changes which drops move first, even though the same places are used.
const std::array<DesignXY, kDropCount> kDropHomes = {{
    {372, 669}, {267, 692}, {329, 683}, {397, 682}, {467, 695}, {376, 631}, {292, 517}, {269, 457},
    {332, 481}, {309, 380}, {389, 368}, {458, 389}, {495, 447}, {428, 494}, {481, 510}, {461, 481},
    {528, 526}, {528, 489}, {359, 343}, {362, 677},
}};

// A colour's position is its identity: bottle 237 is row 37, and the last, 349, is row 149, black.
// Inserting or removing a row in the middle gives every later bottle another colour, and an index
// of 150 or more is not caught by the array's plain [] access. Colours repeat, for example {30,
// 144, 255} in rows 32, 56 and 81, so a bottle cannot be found again from its colour; keep the row
// or tag instead. Row 0 has the same value as kStartHairTint in SecondSalonLayout.hpp, written out
// separately in both places, so a new starting colour has to be entered twice.
const std::array<eng::Color3, kPaletteRows> kHairPalette = {{
    {89, 57, 45}, {255, 242, 99}, {199, 21, 133}, {106, 90, 205}, {229, 210, 0},
    {254, 209, 0}, {255, 179, 0}, {255, 140, 0}, {207, 131, 57}, {254, 90, 18},
    {255, 167, 137}, {220, 54, 0}, {149, 64, 65}, {121, 65, 65}, {255, 105, 180},
    {223, 226, 111}, {216, 112, 147}, {189, 183, 107}, {216, 191, 216}, {218, 112, 214},
    {255, 0, 255}, {186, 85, 211}, {138, 43, 226}, {139, 0, 139}, {75, 0, 130},
    {185, 185, 42}, {72, 61, 139}, {173, 255, 47}, {50, 205, 50}, {0, 250, 154},
    {46, 139, 87}, {32, 178, 170}, {30, 144, 255}, {65, 105, 225}, {25, 25, 112},
    {210, 180, 140}, {119, 136, 153}, {176, 23, 31}, {205, 140, 149}, {205, 104, 137},
    {255, 62, 150}, {238, 18, 137}, {199, 21, 133}, {218, 112, 214}, {139, 71, 137},
    {205, 181, 205}, {148, 0, 211}, {147, 112, 219}, {71, 60, 139}, {0, 0, 255},
    {25, 25, 112}, {61, 89, 171}, {58, 95, 205}, {176, 196, 222}, {110, 123, 139},
    {198, 226, 255}, {30, 144, 255}, {0, 191, 255}, {51, 161, 201}, {154, 192, 205},
    {152, 245, 255}, {83, 134, 139}, {0, 134, 139}, {0, 199, 140}, {61, 145, 64},
    {162, 205, 90}, {255, 255, 0}, {139, 139, 0}, {189, 183, 107}, {205, 198, 115},
    {255, 215, 0}, {205, 155, 29}, {245, 222, 179}, {210, 180, 140}, {205, 55, 0},
    {139, 58, 58}, {142, 56, 142}, {175, 238, 238}, {127, 255, 212}, {0, 206, 209},
    {176, 196, 222}, {30, 144, 255}, {123, 104, 238}, {255, 228, 196}, {222, 184, 135},
    {244, 164, 96}, {218, 165, 32}, {139, 69, 19}, {165, 42, 42}, {247, 209, 204},
    {169, 169, 169}, {119, 136, 153}, {47, 79, 79}, {255, 255, 255}, {248, 236, 208},
    {220, 204, 173}, {254, 202, 205}, {241, 94, 128}, {226, 3, 171}, {200, 52, 177},
    {224, 132, 136}, {255, 101, 108}, {250, 17, 6}, {168, 8, 0}, {127, 51, 76},
    {134, 87, 99}, {244, 85, 15}, {174, 122, 93}, {235, 227, 91}, {215, 204, 27},
    {205, 183, 0}, {178, 159, 0}, {196, 135, 7}, {253, 192, 46}, {251, 147, 0},
    {255, 192, 140}, {251, 140, 91}, {229, 102, 0}, {255, 119, 9}, {207, 238, 133},
    {59, 242, 137}, {152, 180, 85}, {41, 159, 0}, {30, 83, 11}, {66, 82, 71},
    {96, 128, 85}, {117, 201, 160}, {75, 237, 205}, {176, 216, 247}, {86, 237, 235},
    {38, 164, 236}, {0, 89, 199}, {16, 10, 145}, {40, 63, 92}, {85, 90, 144},
    {135, 141, 202}, {214, 218, 255}, {217, 202, 245}, {192, 162, 245}, {126, 56, 204},
    {68, 0, 103}, {213, 196, 196}, {217, 215, 218}, {139, 121, 121}, {80, 72, 72},
    {178, 163, 125}, {161, 113, 0}, {165, 98, 49}, {157, 125, 117}, {0, 0, 0},
}};

}  // namespace lumesca
// clang-format on
