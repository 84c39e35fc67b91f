// Sharing a replay file: a card over the paused replay with the uploader's name, the replay's
// title and the send button; a waiting line replaces the button's hint while it uploads.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "UploadReplayView"
    anchors.fill: parent
    z: 60

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea { anchors.fill: parent }
    }

    Card {
        id: panel
        objectName: "Panel"
        property string uiKind: "Item"
        raised: true
        width: Math.min(parent.width - 2 * Theme.margin, 640)
        height: body.implicitHeight + 2 * Theme.margin + 8
        anchors.centerIn: parent

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            anchors.leftMargin: parent.radius
            anchors.rightMargin: parent.radius
            height: 4
            radius: 2
            color: Theme.action
        }
        IconButton {
            objectName: "closeBtn"
            icon: "close"
            anchors { right: parent.right; top: parent.top; margins: 14 }
        }

        Column {
            id: body
            x: Theme.margin
            y: Theme.margin + 8
            width: parent.width - 2 * Theme.margin
            spacing: 10

            Row {
                spacing: 14
                height: Theme.minTarget
                Icon {
                    source: "../../icons/upload.svg"
                    width: 52
                    height: 52
                    anchors.verticalCenter: parent.verticalCenter
                }
                Title {
                    objectName: "top"
                    textKey: "uploadReplayTitle"
                    width: body.width - 66 - Theme.minTarget
                    height: Theme.minTarget
                    font.pixelSize: Theme.sizeHeading
                }
            }
            Label {
                objectName: "nameLabel"
                textKey: "uploadNameLabel"
                width: parent.width
                height: 44
                font.pixelSize: Theme.sizeSmall
                color: Theme.textQuiet
            }
            TextField {
                objectName: "nameTxt"
                width: parent.width
                maxLength: 24
            }
            Label {
                objectName: "descLabel"
                textKey: "uploadTitleLabel"
                width: parent.width
                height: 44
                font.pixelSize: Theme.sizeSmall
                color: Theme.textQuiet
            }
            TextField {
                objectName: "descTxt"
                width: parent.width
                maxLength: 40
            }
            Item { width: 1; height: 18 }
            PrimaryButton {
                objectName: "uploadBtn"
                textKey: "uploadSend"
                width: parent.width
            }
            Item {
                width: parent.width
                height: 56
                Row {
                    id: waiting
                    objectName: "loading"
                    anchors.centerIn: parent
                    spacing: 14
                    visible: false
                    Icon {
                        source: "../../icons/ball.svg"
                        width: 40
                        height: 40
                        anchors.verticalCenter: parent.verticalCenter
                        RotationAnimation on rotation {
                            from: 0; to: 360; duration: 1200; loops: Animation.Infinite
                            running: waiting.visible
                        }
                    }
                    Label {
                        objectName: "Text"
                        textKey: "uploading"
                        width: Math.min(implicitWidth, body.width - 60)
                        height: 44
                        font.pixelSize: Theme.sizeSmall
                        font.weight: Font.Bold
                    }
                }
            }
        }
    }
}
