// Another go at a lost coin-kick practice for a short video: a raised card near the thumb with
// the offer, a countdown bar running from green to red, and the two answers, the video
// brightest.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "RewindByAdsView"
    anchors.fill: parent
    z: 60

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent  // the scene below takes no taps
        }
    }

    Card {
        objectName: "Panel"
        raised: true
        width: Math.min(parent.width - 2 * Theme.margin, 640)
        height: body.implicitHeight + 2 * Theme.margin
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom
                  bottomMargin: Math.max(Theme.margin, parent.height * 0.12) }

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            anchors.leftMargin: parent.radius
            anchors.rightMargin: parent.radius
            height: 4
            radius: 2
            color: Theme.action
        }

        Column {
            id: body
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: 22

            Title {
                objectName: "title"
                textKey: "rewindAdsTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeHeading + 2
                color: Theme.coins
            }
            Label {
                objectName: "desc"
                textKey: "rewindAdsDesc"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                fontSizeMode: Text.FixedSize
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeSmall
            }

            ProgressBar {
                objectName: "slider"
                width: parent.width
                height: 22
                fill: value < 0.5 ? Theme.action : value < 0.8 ? Theme.coins : Theme.lost
            }

            Row {
                objectName: "btns"
                width: parent.width
                spacing: Theme.gap
                SecondaryButton {
                    objectName: "cancelBtn"
                    textKey: "gtCancel"
                    width: (parent.width - Theme.gap) * 0.4
                    height: Theme.buttonHeight
                }
                PrimaryButton {
                    objectName: "adsBtn"
                    textKey: "rewindAdsWatch"
                    width: (parent.width - Theme.gap) * 0.6
                    height: Theme.buttonHeight
                }
            }
        }
    }
}
