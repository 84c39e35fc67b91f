// While a rewarded video opens: the screen dims and takes every tap, and a small card with a
// turning ring says the video is on its way.
import QtQuick
import "controls"
import "theme"

Item {
    objectName: "ADLoadingView"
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
        width: Math.min(parent.width - 2 * Theme.margin, 420)
        height: 260

        RadialFill {
            width: 96
            height: 96
            anchors.horizontalCenter: parent.horizontalCenter
            y: 48
            fillAmount: 0.28
            color: Theme.coins
            RotationAnimator on rotation {
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
            }
        }
        Label {
            objectName: "Text"
            textKey: "adLoading"
            width: parent.width - 2 * Theme.margin
            anchors { bottom: parent.bottom; bottomMargin: 32; horizontalCenter: parent.horizontalCenter }
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textQuiet
            font.pixelSize: Theme.sizeSmall
        }
    }
}
