/*
 * Finds hint objects by name and adds to each the component that runs it; a name that is not found
 * is skipped, so the controls may lack some of them.
 */
#include "kick/tutorial/KickTutorials.hpp"

#include "engine/core/GameObject.hpp"
#include "kick/tutorial/ClickBallTuto.hpp"
#include "kick/tutorial/DragBallTuto.hpp"
#include "kick/tutorial/DragTutoUI.hpp"
#include "kick/tutorial/ImageTutoActivator.hpp"
#include "kick/tutorial/TouchBallTutoUI.hpp"
#include "kick/tutorial/TutoFinger.hpp"
#include "kick/tutorial/TutoListener.hpp"
#include "kick/tutorial/WindTuto.hpp"

namespace brv {

void KickTutorials::attach(GameObject& ui) {
    if (GameObject* text = ui.find("touchBallTuto")) text->addComponent<TouchBallTutoUI>();
    if (GameObject* text = ui.find("dragTuto")) text->addComponent<DragTutoUI>();
    if (GameObject* wind = ui.find("windTuto")) wind->addComponent<WindTuto>();
    if (GameObject* lesson = ui.find("dragBallTuto")) {
        // The hand gets its component before the lesson is added to the parent, so it is in place
        // when the lesson starts.
        if (GameObject* finger = lesson->childByName("TutoFinger"))
            finger->addComponent<TutoFinger>();
        lesson->addComponent<DragBallTuto>();
    }
    // These two need nothing from the controls, so each gets an object of its own even if no hint
    // above was found.
    GameObject::create("TutoListener")->addComponent<TutoListener>();
    GameObject::create("ImageTutoActivator")->addComponent<ImageTutoActivator>();
}

void KickTutorials::attachToOverlay(GameObject& overlay, GameObject& bigBall) {
    if (GameObject* mark = overlay.find("clickBallTuto"))
        mark->addComponent<ClickBallTuto>()->ball = &bigBall;
}

}  // namespace brv
