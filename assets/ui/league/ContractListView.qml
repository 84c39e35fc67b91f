// The season's offers: a heading, the button to name an expected club (until one is named),
// one card per offer, and a back button to the hub.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "ContractListView"
    anchors.fill: parent

    MouseArea {
        anchors.fill: parent
    }

    Item {
        objectName: "Panel"
        anchors.fill: parent
        readonly property int topBar: 116

        Column {
            id: head
            anchors { top: parent.top; topMargin: parent.topBar + 24; left: parent.left; right: parent.right
                      leftMargin: Theme.margin + Theme.minTarget; rightMargin: Theme.margin + Theme.minTarget }
            spacing: 8
            Title {
                objectName: "titleTxt"
                textKey: "contractOffers"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                minimumPixelSize: 26
            }
            Label {
                objectName: "hintTxt"
                textKey: "contractOffersHint"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeSmall
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                fontSizeMode: Text.FixedSize
            }
        }

        Item {
            objectName: "mask"
            anchors { top: head.bottom; topMargin: 24; bottom: parent.bottom; bottomMargin: Theme.margin
                      left: parent.left; right: parent.right; leftMargin: Theme.margin
                      rightMargin: Theme.margin }
            clip: true
            Flickable {
                objectName: "list"
                anchors.fill: parent
                contentWidth: width
                contentHeight: body.height
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: body
                    width: parent.width
                    spacing: Theme.gap
                    // Name the club you would like to join: it makes an offer at once.
                    Pressable {
                        id: expect
                        objectName: "expectTeam"
                        width: parent.width
                        height: 112
                        radius: Theme.radiusCard
                        Rectangle {
                            anchors.fill: parent
                            radius: expect.radius
                            color: Qt.rgba(1, 0.77, 0.19, 0.10)
                            border.width: 2
                            border.color: Theme.coins
                        }
                        Rectangle {
                            id: plus
                            anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
                            width: 64
                            height: 64
                            radius: 32
                            color: Theme.coins
                            Icon {
                                source: "../../icons/plus.svg"
                                anchors.centerIn: parent
                                width: 34
                                height: 34
                                color: Theme.textOnAction
                            }
                        }
                        Column {
                            anchors { left: plus.right; leftMargin: 20; right: parent.right; rightMargin: 20
                                      verticalCenter: parent.verticalCenter }
                            Label {
                                objectName: "Text"
                                textKey: "expectTeam"
                                width: parent.width
                                height: 40
                                color: Theme.coins
                                font.weight: Font.Black
                                font.capitalization: Font.AllUppercase
                            }
                            Label {
                                objectName: "hintTxt"
                                textKey: "expectTeamHint"
                                width: parent.width
                                height: 34
                                color: Theme.textQuiet
                                font.pixelSize: Theme.sizeTiny
                            }
                        }
                    }
                    Column {
                        objectName: "content"
                        width: parent.width
                        spacing: Theme.gap
                    }
                }
            }
        }

        // Why the list is empty.
        Label {
            objectName: "emptyTxt"
            textKey: "noOffers"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin - 40
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            fontSizeMode: Text.FixedSize
            color: Theme.textQuiet
        }
    }

    IconButton {
        objectName: "backBtn"
        icon: "back"
        x: Theme.margin - 8
        y: 116 + 24
    }
}
