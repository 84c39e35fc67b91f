#pragma once
// The introductory step of the level the kick scene plays (0 none, 1 to 5 the step), and what
// the hints of the kick scene share: showing one of their texts, and taking themselves off once
// they are not wanted or the player has acted.

#include <string>

namespace brv {

class Component;
class GameObject;

namespace TutoLevel {

// The level's tutorial step; 0 when no level is playing.
int step();
// Destroys the hint: the object the component sits on, with its pictures and texts.
void removeHint(Component& hint);
// Shows the label at path under the hint with the text of key in the current language.
void showText(GameObject& hint, const std::string& path, const std::string& key);

}  // namespace TutoLevel
}  // namespace brv
