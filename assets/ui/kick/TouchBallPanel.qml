// The contact overlay: the enlarged ball rolling along the bottom of the screen over a soft
// shade, its shadow on the floor line, and the ring that marks where the tap met it. The game
// sizes and moves the pictures; nothing here takes a tap.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "TouchBallPanel"
    anchors.fill: parent
    z: 20

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: parent.height * 0.5
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#000B1B33" }
            GradientStop { position: 1.0; color: "#A60B1B33" }
        }
    }
    Icon {
        objectName: "shadow"
        anchors.centerIn: parent
        source: Qt.resolvedUrl("../../kick/bigBallShadow.svg")
    }
    Item {
        objectName: "ball"
        anchors.centerIn: parent
        width: 0
        height: 0
        Icon {
            objectName: "sprite"
            anchors.centerIn: parent
            source: Qt.resolvedUrl("../../kick/bigBall.svg")
        }
    }
    Icon {
        id: marker
        objectName: "hitPoint"
        anchors.centerIn: parent
        source: Qt.resolvedUrl("../../kick/hitPoint.svg")
        function play() { ripple.restart() }
        ParallelAnimation {
            id: ripple
            NumberAnimation { target: marker; property: "scale"; from: 0.2; to: 0.55; duration: 300; easing.type: Easing.OutBack }
            NumberAnimation { target: marker; property: "opacity"; from: 1; to: 0.6; duration: 450 }
        }
    }
    // Where to tap on an introductory level: a ring that beats over the spot.
    Item {
        objectName: "clickBallTuto"
        anchors.fill: parent
        Icon {
            id: mark
            objectName: "sprite"
            visible: false
            anchors.centerIn: parent
            width: 76
            height: 76
            source: Qt.resolvedUrl("../../kick/hitPoint.svg")
            SequentialAnimation on scale {
                running: mark.visible
                loops: Animation.Infinite
                NumberAnimation { from: 0.8; to: 1.15; duration: 380; easing.type: Easing.OutQuad }
                NumberAnimation { from: 1.15; to: 0.8; duration: 380; easing.type: Easing.InQuad }
            }
        }
    }
}
