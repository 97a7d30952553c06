#include "SecondSalonFixture.hpp"

#include "common/Globals.hpp"

namespace lumesca::testing {

phase1_indianHairSaloon* SecondSalonFixture::open(int girl) {
    SelectedGirl = girl;
    if (!openScreen<phase1_indianHairSaloon>()) return nullptr;
    audio().clearCalls();
    return salon();
}

phase1_indianHairSaloon* SecondSalonFixture::openSettled() {
    phase1_indianHairSaloon* s = open(1);
    settle(2.1);
    return s;
}

void SecondSalonFixture::writeWashingPictures() {
    writePicture("INDpanel.png", 768, 560);
    writePicture("INDpanel_shower.png", 100, 300);
    writePicture("INDpanel_towel.png", 100, 100);
    writePicture("INDface_shower.png", 200, 500);
    writePicture("INDface_towel.png", 120, 120);
    writePicture("hide_dot.png", 4, 4);
    writePicture("hide_dot_large.png", 60, 60);
    writePicture("INDshampoo_bubble.png", 30, 30);
    writePicture("INDwater_drop_1.png", 20, 20);
    writePicture("1.India.png", 420, 320);
    writePicture("INDchar1_face.png", 360, 440);
    writePicture("Def_hair_stright_Gray_1.png", 6, 300);
}

}  // namespace lumesca::testing
