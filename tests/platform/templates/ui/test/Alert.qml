// A dialog as the game's alerts build it.
import QtQuick
import "../../../../../assets/ui/controls"

DialogFrame {
    title: "Next season"
    text: "Start the <font color=\"#2ED573\">2027</font> season now?<br/>Unplayed cups are lost."
    okText: "Start"
    cancelText: "Not yet"
}
