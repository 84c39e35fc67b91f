// Something that takes every touch over the whole screen, as a blocker does.
import QtQuick

Rectangle {
    anchors.fill: parent
    color: "#40000000"
    MouseArea {
        anchors.fill: parent
    }
}
