// The plain field the pass-layout test draws its cell markers on; the markers sit at offsets
// from its centre.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "TestPosView"
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "#1E5B32"
    }
    Item {
        objectName: "field"
        anchors.centerIn: parent
        width: 720
        height: 1280
    }
    Label {
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: Theme.margin }
        text: "Space or tap: a new layout"
        font.pixelSize: Theme.sizeSmall
    }
}
