// The blocking overlay while the other results of a round are worked out: a card with a
// spinning ring over a dimmed screen that takes every tap.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "AsynLoadingView"
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent
        }
    }
    Card {
        objectName: "Panel"
        raised: true
        anchors.centerIn: parent
        width: 320
        height: 240

        RadialFill {
            width: 104
            height: 104
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -24
            fillAmount: 0.28
            color: Theme.action
            RotationAnimator on rotation {
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
            }
        }
        Label {
            objectName: "Text"
            text: "• • •"
            anchors { bottom: parent.bottom; bottomMargin: 22; horizontalCenter: parent.horizontalCenter }
            color: Theme.textQuiet
            font.weight: Font.Black
        }
    }
}
