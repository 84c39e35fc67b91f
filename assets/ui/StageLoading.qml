// The full-screen loading overlay before a scene change: the stadium at night, a spinning ring
// and the game's message (the "loading" text until the game gives another).
import QtQuick
import "controls"
import "theme"

Item {
    objectName: "StageLoading"
    anchors.fill: parent

    Backdrop {
        anchors.fill: parent
    }
    MouseArea {
        anchors.fill: parent
    }

    RadialFill {
        id: ring
        width: 120
        height: 120
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -60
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
        objectName: "txt"
        textKey: "loading"
        text: "Loading"
        anchors { top: ring.bottom; topMargin: 44; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 2 * Theme.margin
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textQuiet
        font.pixelSize: Theme.sizeHeading
        font.weight: Font.Black
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 3
    }
}
