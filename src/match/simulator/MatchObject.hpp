#pragma once
// The object that carries one career match: its timeline, simulator and commentary feed, kept
// across scene loads while the player plays his moments in the kick scene. The match screen
// adds itself to the same object and hears the same messages.

namespace brv {

class GameObject;

// A new match object; when a match is already running the new one destroys itself at the end
// of the frame and the running match goes on.
GameObject* createMatchObject();
// Makes object the match object: kept across scene loads, with the event manager, the
// simulator and the feed on it (the match screen builds its template first).
void addMatchParts(GameObject& object);

}  // namespace brv
