// A screenshot offered for sharing: a white flash as the shutter closes, the picture dropped on
// the screen like a print with a white border (the game drops it in), and under it close, save
// and share, which pop up one after another. Each button sits in a holder of its own, which the
// game scales and fades.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "ShareScreenShotView"
    anchors.fill: parent
    z: 65  // over the replay and its controls, under the dialogs it opens

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea { anchors.fill: parent }
    }

    Item {
        id: panel
        objectName: "Panel"
        anchors.fill: parent

        Title {
            id: title
            objectName: "title"
            textKey: "shotTitle"
            anchors { top: parent.top; topMargin: Theme.margin + 24; left: parent.left; right: parent.right
                      leftMargin: Theme.margin; rightMargin: Theme.margin }
            height: 60
            horizontalAlignment: Text.AlignHCenter
        }

        // Room for the print between the title and the buttons.
        Item {
            id: room
            anchors { top: title.bottom; bottom: btns.top; left: parent.left; right: parent.right
                      margins: Theme.margin + 8 }

            Item {
                id: shot
                objectName: "shot"
                property string uiKind: "Item"
                property string file: ""
                property real aspect: 9 / 16  // width over height of the picture
                readonly property real border: 14
                anchors.centerIn: parent
                width: Math.min(room.width * 0.92, (room.height * 0.92 - 2 * border) * aspect + 2 * border)
                height: (width - 2 * border) / aspect + 2 * border

                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    color: "#FFFFFF"
                    rotation: -2  // dropped on the table, not quite straight
                    Image {
                        anchors.fill: parent
                        anchors.margins: shot.border
                        source: shot.file === "" ? "" : "file://" + shot.file
                        cache: false  // the file is replaced by every new screenshot
                        fillMode: Image.PreserveAspectFit
                    }
                }
            }
        }

        Row {
            id: btns
            objectName: "btns"
            anchors { bottom: parent.bottom; bottomMargin: Theme.margin + 24; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.gap
            readonly property real room: panel.width - 2 * Theme.margin - 2 * spacing - Theme.buttonHeight

            Holder {
                objectName: "close"
                width: Theme.buttonHeight
                IconButton {
                    objectName: "closeBtn"
                    icon: "close"
                    width: Theme.buttonHeight
                    height: Theme.buttonHeight
                }
            }
            Holder {
                objectName: "save"
                width: btns.room * 0.42
                SecondaryButton {
                    objectName: "saveBtn"
                    textKey: "saveImageBtn"
                    text: "Save"
                    width: parent.width
                    height: Theme.buttonHeight
                }
            }
            Holder {
                objectName: "share"
                width: btns.room * 0.58
                PrimaryButton {
                    objectName: "shareBtn"
                    textKey: "shareBtn"
                    text: "Share"
                    width: parent.width
                }
            }
        }

        // The shutter's flash, shown and faded out by the game.
        Rectangle {
            objectName: "mask"
            anchors.fill: parent
            color: "#FFFFFF"
            visible: false
        }
    }

    component Holder: Item {
        property string uiKind: "Item"
        height: Theme.buttonHeight
    }
}
