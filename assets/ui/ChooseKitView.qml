// The kit chooser: two sides side by side, each a large kit picture with its label (the own
// side on the left), the side being dressed lit and marked; below, a card with a grid of every
// kit, and the confirm button with a back button beside it.
import QtQuick
import "controls"
import "theme"

Item {
    objectName: "ChooseKitView"
    anchors.fill: parent

    MouseArea {
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    Item {
        objectName: "Panel"
        anchors.fill: parent

        Title {
            id: title
            objectName: "title"
            textKey: "chooseKit"
            anchors { top: parent.top; topMargin: 48; horizontalCenter: parent.horizontalCenter }
            width: parent.width - 2 * Theme.margin
            horizontalAlignment: Text.AlignHCenter
        }

        Row {
            id: sides
            objectName: "players"
            anchors { top: title.bottom; topMargin: 24; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.gap
            property real side: Math.min(260, (parent.width - 2 * Theme.margin - Theme.gap) / 2)

            Repeater {
                model: [["friend", "teammate"], ["enemey", "opponent"]]
                Pressable {
                    objectName: modelData[0]
                    width: sides.side
                    height: sides.side + 56
                    radius: Theme.radiusCard
                    Rectangle {
                        anchors.fill: parent
                        radius: parent.radius
                        color: Theme.cardRaised
                        border.width: cator.visible ? 4 : 2
                        border.color: cator.visible ? Theme.action : Theme.cardLine
                    }
                    Icon {
                        objectName: "kit"
                        anchors { top: parent.top; topMargin: 16; horizontalCenter: parent.horizontalCenter }
                        width: sides.side - 48
                        height: sides.side - 48
                    }
                    Label {
                        objectName: "txt"
                        textKey: modelData[1]
                        anchors { bottom: parent.bottom; bottomMargin: 12; left: parent.left
                                  right: parent.right; leftMargin: 12; rightMargin: 12 }
                        height: 44
                        horizontalAlignment: Text.AlignHCenter
                        font.weight: Font.Black
                        font.capitalization: Font.AllUppercase
                    }
                    Rectangle {
                        id: cator
                        objectName: "cator"
                        property string uiKind: "Image"
                        anchors { top: parent.top; right: parent.right; margins: 10 }
                        width: 40
                        height: 40
                        radius: 20
                        color: Theme.action
                        Icon {
                            source: Qt.resolvedUrl("../icons/check.svg")
                            anchors.centerIn: parent
                            width: 26
                            height: 26
                            color: Theme.textOnAction
                        }
                    }
                }
            }
        }

        Card {
            anchors { top: sides.bottom; topMargin: 24; bottom: btns.top; bottomMargin: 24
                      left: parent.left; right: parent.right
                      leftMargin: Theme.margin; rightMargin: Theme.margin }
            Flickable {
                objectName: "list"
                anchors.fill: parent
                anchors.margins: Theme.gap
                clip: true
                contentWidth: width
                contentHeight: grid.height
                boundsBehavior: Flickable.StopAtBounds
                Grid {
                    id: grid
                    objectName: "content"
                    width: parent.width
                    columns: 4
                    spacing: 12
                }
            }
        }

        Row {
            id: btns
            objectName: "btnBg"
            anchors { bottom: parent.bottom; bottomMargin: Theme.margin
                      horizontalCenter: parent.horizontalCenter }
            spacing: Theme.gap
            IconButton {
                objectName: "backBtn"
                icon: "back"
                anchors.verticalCenter: parent.verticalCenter
            }
            PrimaryButton {
                objectName: "okBtn"
                textKey: "ok"
                width: Math.min(420, sides.width - Theme.minTarget - Theme.gap)
            }
        }
    }
}
