// The controls over a replay: a close button at the top, a one-time hint that a tap on the
// picture changes the camera, and along the bottom the pause and play button, the bar that
// shows and scrubs the played frame, then saving or sharing and the screenshot.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "ReplayUI"
    anchors.fill: parent

    IconButton {
        objectName: "closeBtn"
        icon: "close"
        anchors { right: parent.right; top: parent.top; margins: Theme.margin }
    }
    Rectangle {
        objectName: "REC"
        anchors { left: parent.left; top: parent.top; margins: Theme.margin }
        width: recRow.width + 28
        height: 48
        radius: 24
        color: Qt.rgba(0, 0, 0, 0.45)
        Row {
            id: recRow
            anchors.centerIn: parent
            spacing: 10
            Rectangle {
                width: 16; height: 16; radius: 8
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.lost
                SequentialAnimation on opacity {
                    loops: Animation.Infinite
                    NumberAnimation { to: 0.2; duration: 600 }
                    NumberAnimation { to: 1; duration: 600 }
                }
            }
            Label {
                objectName: "Text"
                textKey: "replays"
                width: implicitWidth
                height: 48
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.Black
                font.capitalization: Font.AllUppercase
            }
        }
    }

    Rectangle {
        objectName: "SwithReplayCamHint"
        // Over the bar, unless the window is too short for it to clear the headline of a goal's
        // celebration (ui/GoalOrAssistView, which ends about 340 points under 0.47 of the
        // height): then under the close button.
        readonly property bool overBar:
            parent.height - bar.height - 24 - height > parent.height * 0.47 + 340 + Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        y: overBar ? parent.height - bar.height - 24 - height
                   : Theme.margin + Theme.minTarget + Theme.gap
        width: Math.min(hintText.implicitWidth + 48, parent.width - 2 * Theme.margin)
        height: 64
        radius: 32
        color: Qt.rgba(0, 0, 0, 0.55)
        Label {
            id: hintText
            objectName: "Text"
            textKey: "switchReplayCam"
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.sizeSmall
        }
    }

    Rectangle {
        id: bar
        objectName: "bar"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 132
        color: Qt.rgba(0.02, 0.05, 0.1, 0.72)
        MouseArea { anchors.fill: parent }  // the bar is not part of the picture

        Row {
            id: buttons
            objectName: "btns"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter
                      rightMargin: Theme.margin }
            spacing: 12
            IconButton { objectName: "saveBtn"; icon: "save" }
            IconButton { objectName: "uploadBtn"; icon: "upload" }
            IconButton { objectName: "likeBtn"; icon: "like" }
            IconButton { objectName: "shotBtn"; icon: "camera" }
        }
        IconButton {
            id: play
            objectName: "playBtn"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter
                      leftMargin: Theme.margin }
            property string picture: "pause"
            icon: picture
        }
        Item {
            id: track
            anchors { left: play.right; right: buttons.left; verticalCenter: parent.verticalCenter
                      leftMargin: 20; rightMargin: 20 }
            height: Theme.minTarget

            Item {
                id: show
                objectName: "showSlider"
                property string uiKind: "Slider"
                property real value: 0
                property real to: 1
                anchors.fill: parent
                Rectangle {
                    id: groove
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                    height: 12
                    radius: 6
                    color: Qt.rgba(1, 1, 1, 0.18)
                    Rectangle {
                        width: groove.width * Math.max(0, Math.min(1, show.value / Math.max(1, show.to)))
                        height: parent.height
                        radius: parent.radius
                        color: Theme.action
                    }
                }
                Rectangle {
                    width: 40; height: 40; radius: 20
                    y: (parent.height - height) / 2
                    x: groove.width * Math.max(0, Math.min(1, show.value / Math.max(1, show.to))) - width / 2
                    color: Theme.text
                    border.width: 5
                    border.color: Theme.action
                    scale: scrub.held ? 1.25 : 1
                }
            }
            Item {
                id: scrub
                objectName: "controlSlider"
                property string uiKind: "Slider"
                property real value: 0
                property real to: 1
                property bool held: area.pressed
                signal dragStarted()
                signal dragEnded()
                anchors.fill: parent
                MouseArea {
                    id: area
                    anchors.fill: parent
                    preventStealing: true
                    function follow(x) {
                        var v = Math.max(0, Math.min(1, x / Math.max(1, width)))
                        scrub.value = v * scrub.to
                    }
                    onPressed: mouse => { scrub.dragStarted(); follow(mouse.x) }
                    onPositionChanged: mouse => follow(mouse.x)
                    onReleased: scrub.dragEnded()
                    onCanceled: scrub.dragEnded()
                }
            }
        }
    }
}
