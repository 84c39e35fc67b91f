// The activity hub: under the top bar, a title and three big rows, one for each thing the
// career offers besides its matches (the daily award, the coin kick, the events). Each row
// shows its picture, its name, a pill with its wait (or its state) and a "go" marker that
// pulses while the row is ready. Back to the club at the thumb. Each row's face ("Panel")
// slides in after the one before it.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "ActivityView"
    anchors.fill: parent

    MouseArea {
        anchors.fill: parent
    }

    Item {
        id: panel
        objectName: "Panel"
        anchors.fill: parent
        readonly property int topBar: 116
        readonly property bool compact: height < 1200

        Title {
            id: head
            objectName: "titleTxt"
            textKey: "activityTitle"
            anchors { top: parent.top; topMargin: panel.topBar + 24; left: parent.left
                      right: parent.right; leftMargin: Theme.margin + Theme.minTarget
                      rightMargin: Theme.margin + Theme.minTarget }
            height: Theme.minTarget
            horizontalAlignment: Text.AlignHCenter
            minimumPixelSize: 26
        }

        Flickable {
            id: list
            objectName: "list"
            anchors { top: head.bottom; topMargin: 24; bottom: closeBtn.top; bottomMargin: 24
                      left: parent.left; right: parent.right; leftMargin: Theme.margin
                      rightMargin: Theme.margin }
            clip: true
            contentWidth: width
            contentHeight: rows.height
            boundsBehavior: Flickable.StopAtBounds
            readonly property real rowHeight:
                Math.max(150, Math.min(210, (height - 2 * rows.spacing) / 3))

            Column {
                id: rows
                objectName: "Content"
                width: parent.width
                spacing: Theme.gap + 4
                ActivityRow {
                    objectName: "dailyRender"
                    icon: "../../icons/gift.svg"
                    tint: Theme.gems
                }
                ActivityRow {
                    objectName: "coinKickRender"
                    icon: "../../icons/ball.svg"
                    tint: Theme.coins
                }
                ActivityRow {
                    objectName: "eventRender"
                    icon: "../../icons/calendar.svg"
                    tint: Theme.energy
                }
            }
        }

        PrimaryButton {
            id: closeBtn
            objectName: "closeBtn"
            textKey: "moreBackToClub"
            width: 720 - 2 * Theme.margin - 2 * 72
            anchors { bottom: parent.bottom; bottomMargin: panel.compact ? 24 : 40
                      horizontalCenter: parent.horizontalCenter }
        }
    }

    // One row: a fixed place in the list and the face that slides in and takes the tap.
    component ActivityRow: Item {
        id: row
        property url icon
        property color tint: Theme.action
        width: list.width
        height: list.rowHeight
        Pressable {
            objectName: "Panel"
            width: parent.width
            height: parent.height
            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusButton
                color: Theme.card
                border.width: 2
                border.color: Qt.rgba(row.tint.r, row.tint.g, row.tint.b, 0.45)
            }
            // The row's colour down its left edge.
            Rectangle {
                width: 10
                radius: 5
                anchors { left: parent.left; top: parent.top; bottom: parent.bottom
                          margins: 16 }
                color: row.tint
            }
            Rectangle {
                id: disc
                width: Math.min(112, parent.height - 36)
                height: width
                radius: width / 2
                anchors { left: parent.left; leftMargin: 44; verticalCenter: parent.verticalCenter }
                color: Qt.rgba(row.tint.r, row.tint.g, row.tint.b, 0.16)
                Icon {
                    source: row.icon
                    anchors.centerIn: parent
                    width: parent.width * 0.62
                    height: width
                    color: row.icon.toString().indexOf("gift") >= 0 ? "white" : row.tint
                }
            }
            Label {
                objectName: "nameTxt"
                anchors { left: disc.right; leftMargin: 24; right: go.left; rightMargin: 16
                          bottom: parent.verticalCenter; bottomMargin: 2 }
                height: 48
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.Black
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 1
            }
            // The wait, or the row's state once it is ready.
            Rectangle {
                objectName: "time"
                property string uiKind: "Item"
                anchors { left: disc.right; leftMargin: 24; top: parent.verticalCenter
                          topMargin: 8 }
                width: Math.min(timeLabel.implicitWidth + 56, go.x - x - 16)
                height: 44
                radius: 22
                color: Qt.rgba(0.04, 0.09, 0.17, 0.8)
                Icon {
                    id: clock
                    source: "../../icons/clock_wait.svg"
                    width: 28
                    height: 28
                    anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                }
                Label {
                    id: timeLabel
                    objectName: "timeTxt"
                    anchors { left: clock.right; leftMargin: 8; right: parent.right
                              rightMargin: 14; verticalCenter: parent.verticalCenter }
                    height: parent.height
                    color: Theme.textQuiet
                    font.pixelSize: Theme.sizeSmall
                    font.weight: Font.Bold
                }
            }
            // The "go" marker: pulses green while the row is ready; the game dims it otherwise.
            Item {
                id: go
                objectName: "go"
                property string uiKind: "Image"
                property color color: "white"
                property bool playing: false
                width: 84
                height: 84
                anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                opacity: playing ? 1 : color.a
                Rectangle {
                    id: goDisc
                    anchors.centerIn: parent
                    width: parent.width
                    height: width
                    radius: width / 2
                    color: go.playing ? Theme.action : Theme.disabled
                    Icon {
                        source: "../../icons/play.svg"
                        anchors.centerIn: parent
                        anchors.horizontalCenterOffset: 3
                        width: parent.width * 0.5
                        height: width
                        color: go.playing ? Theme.textOnAction : Theme.textQuiet
                    }
                    SequentialAnimation on scale {
                        running: go.playing
                        loops: Animation.Infinite
                        onRunningChanged: if (!running) goDisc.scale = 1
                        NumberAnimation { from: 1; to: 1.12; duration: 500; easing.type: Easing.OutSine }
                        NumberAnimation { from: 1.12; to: 1; duration: 500; easing.type: Easing.InSine }
                    }
                }
            }
        }
    }
}
