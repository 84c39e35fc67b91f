// A blue stage with one red square off its corner, for pictures taken of the window.
import QtQuick

Rectangle {
    anchors.fill: parent
    color: "#0000FF"
    Rectangle {
        objectName: "target"
        x: 100
        y: 300
        width: 240
        height: 120
        color: "#FF0000"
    }
}
