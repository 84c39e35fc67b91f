// The quit dialog: the game puts "quit game" in the caption over its message.
import QtQuick
import "controls"

DialogFrame {
    objectName: "QuitAlert"
}
