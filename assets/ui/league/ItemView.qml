// The shop: four tabs under the top bar, the list of the chosen tab, and at the foot the back
// button and the pack offer's gift. The tab being shown is lit and cannot be pressed again.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "ItemView"
    anchors.fill: parent
    readonly property int topBar: 116

    // Opaque, since the screens it opens over (the pre-match and skill screens) stay beneath.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.backgroundTop }
            GradientStop { position: 1.0; color: Theme.backgroundBottom }
        }
    }
    MouseArea {
        anchors.fill: parent
    }

    Item {
        objectName: "pack"
        anchors { top: parent.top; topMargin: parent.topBar + 12; left: parent.left; right: parent.right
                  leftMargin: Theme.margin - 8; rightMargin: Theme.margin - 8 }
        height: 112

        Row {
            objectName: "top"
            anchors.fill: parent
            spacing: 8
            Tab { objectName: "shoesBtn"; picture: "../../icons/boot.svg"; key: "tabShoes" }
            Tab { objectName: "expBoostBtn"; picture: "../../items/expBoost200.svg"; key: "tabBoosts" }
            Tab { objectName: "coinBtn"; picture: "../../icons/gem.svg"; key: "tabMoney" }
            Tab { objectName: "otherBtn"; picture: "../../icons/noads.svg"; key: "tabOther" }
        }
    }

    Item {
        objectName: "Panel"
        anchors { top: parent.top; topMargin: parent.topBar + 136; bottom: parent.bottom; bottomMargin: 132
                  left: parent.left; right: parent.right; leftMargin: Theme.margin; rightMargin: Theme.margin }
        Item {
            objectName: "mask"
            anchors.fill: parent
            clip: true
            Flickable {
                objectName: "list"
                anchors.fill: parent
                contentWidth: width
                contentHeight: content.height
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: content
                    objectName: "content"
                    width: parent.width
                    spacing: Theme.gap
                }
            }
        }
    }

    Item {
        objectName: "bottom"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 132
        Item {
            objectName: "Panel"
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; bottomMargin: 20 }
            IconButton {
                objectName: "backBtn"
                icon: "back"
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            }
            // The pack offer: a gift that bobs until the shop is restricted to money.
            Pressable {
                id: gift
                objectName: "gift"
                property bool playing: true
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: Math.min(parent.width - Theme.minTarget - 24, 400)
                height: 96
                radius: 22
                Rectangle {
                    anchors.fill: parent
                    radius: gift.radius
                    color: Theme.cardRaised
                    border.width: 3
                    border.color: Theme.coins
                }
                Icon {
                    id: giftIcon
                    source: "../../shop/pack/wc_pack.svg"
                    width: 76
                    height: 76
                    anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                    SequentialAnimation on y {
                        running: gift.playing && gift.visible
                        loops: Animation.Infinite
                        NumberAnimation { from: 10; to: 2; duration: 500; easing.type: Easing.OutQuad }
                        NumberAnimation { from: 2; to: 10; duration: 500; easing.type: Easing.InQuad }
                    }
                }
                Label {
                    objectName: "Text"
                    textKey: "wc_pack"
                    anchors { left: giftIcon.right; leftMargin: 12; right: parent.right; rightMargin: 16
                              verticalCenter: parent.verticalCenter }
                    height: 48
                    color: Theme.coins
                    font.weight: Font.Black
                    font.capitalization: Font.AllUppercase
                }
            }
            // Covers the gift while only coins and gems can be bought.
            Rectangle {
                objectName: "mask"
                anchors.fill: gift
                radius: gift.radius
                color: Qt.rgba(0.04, 0.07, 0.13, 0.72)
                visible: false
            }
        }
    }

    // One tab: its picture over its name, a green bar under the tab being shown.
    component Tab: Pressable {
        id: tab
        property alias picture: tabIcon.source
        property alias key: tabText.textKey
        width: (parent.width - 3 * 8) / 4
        height: parent.height
        radius: 18
        scale: 1
        Rectangle {
            anchors.fill: parent
            radius: tab.radius
            color: tab.interactable ? Theme.card : Theme.cardRaised
            border.width: tab.interactable ? 0 : 2
            border.color: Qt.rgba(0.18, 0.84, 0.45, 0.5)
        }
        Icon {
            id: tabIcon
            objectName: "icon"
            width: 48
            height: 48
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
        }
        Label {
            id: tabText
            objectName: "Text"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 12
                      leftMargin: 6; rightMargin: 6 }
            height: 34
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.sizeTiny
            font.weight: Font.Black
            font.capitalization: Font.AllUppercase
        }
        Rectangle {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: 4 }
            width: parent.width * 0.6
            height: 5
            radius: 2
            color: Theme.action
            visible: !tab.interactable
        }
    }
}
