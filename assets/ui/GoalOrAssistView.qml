// The celebration of a won moment over the match: a burst of light behind the moment's icon
// and the headline with the count in this match. It takes no taps, so the match goes on below.
import QtQuick
import "controls"
import "theme"

Item {
    objectName: "GoalOrAssistView"
    anchors.fill: parent

    // A light veil that sets the moment apart from the match; taps go through it.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(0.02, 0.05, 0.10, 0.0) }
            GradientStop { position: 0.4; color: Qt.rgba(0.02, 0.05, 0.10, 0.55) }
            GradientStop { position: 0.6; color: Qt.rgba(0.02, 0.05, 0.10, 0.55) }
            GradientStop { position: 1.0; color: Qt.rgba(0.02, 0.05, 0.10, 0.0) }
        }
        opacity: panel.opacity
    }

    Item {
        id: panel
        objectName: "Panel"
        width: Math.min(parent.width - 2 * Theme.margin, 600)
        height: 420
        anchors.horizontalCenter: parent.horizontalCenter
        // Below the match screen's scoreboard, which reaches nearly half way down a wide window:
        // the new score stays in sight.
        y: parent.height * 0.47

        // Rays turning slowly behind the icon.
        Item {
            id: rays
            width: 360
            height: 360
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
            RotationAnimation on rotation {
                from: 0; to: 360; duration: 9000; loops: Animation.Infinite
            }
            Repeater {
                model: 12
                Rectangle {
                    required property int index
                    width: 26
                    height: rays.height / 2
                    x: rays.width / 2 - width / 2
                    y: 0
                    radius: 13
                    color: Theme.coins
                    opacity: index % 2 ? 0.10 : 0.22
                    transform: Rotation {
                        origin.x: 13
                        origin.y: rays.height / 2
                        angle: index * 30
                    }
                }
            }
        }
        Rectangle {
            id: disc
            width: 200
            height: 200
            radius: 100
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 }
            color: Theme.cardRaised
            border.width: 6
            border.color: Theme.coins
            Item {
                objectName: "icons"
                anchors.fill: parent
                anchors.margins: 34
                Icon { objectName: "goalIcon"; source: "../../icons/goal.svg"; anchors.fill: parent }
                Icon { objectName: "assistIcon"; source: "../../icons/assist.svg"; anchors.fill: parent }
                Icon { objectName: "passIcon"; source: "../../icons/pass.svg"; anchors.fill: parent }
                Icon { objectName: "dribbleIcon"; source: "../../icons/dribble.svg"; anchors.fill: parent }
            }
            SequentialAnimation on scale {
                loops: Animation.Infinite
                NumberAnimation { from: 1; to: 1.08; duration: 420; easing.type: Easing.OutQuad }
                NumberAnimation { from: 1.08; to: 1; duration: 420; easing.type: Easing.InQuad }
            }
        }
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; top: disc.bottom; topMargin: 36 }
            width: Math.min(panel.width, headline.implicitWidth + 72)
            height: headline.height + 40
            radius: height / 2
            color: Qt.rgba(0.04, 0.09, 0.17, 0.92)
            border.width: 3
            border.color: Theme.action
            Label {
                id: headline
                objectName: "Text"
                textFormat: Text.PlainText
                anchors.centerIn: parent
                width: Math.min(implicitWidth, panel.width - 72)
                wrapMode: Text.Wrap
                maximumLineCount: 2
                fontSizeMode: Text.FixedSize
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.Black
            }
        }
    }
}
