// The pause button in the top left corner of the kick scene, clear of the distance label and
// the wind panel.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "PauseBtn"
    anchors.fill: parent
    z: 20

    IconButton {
        objectName: "btn"
        icon: "pause"
        x: Theme.margin
        y: Theme.margin
    }
}
