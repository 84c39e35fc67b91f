// One cell of the pass-layout test; the game sets its colour and its offset from the field's
// centre.
import QtQuick

Rectangle {
    objectName: "PosMarker"
    anchors.centerIn: parent
    width: 28
    height: 26
    radius: 4
    color: "transparent"
}
