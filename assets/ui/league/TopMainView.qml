// The bar across the top of the career screens, lit like a scoreboard's header: the level
// badge with its experience bar, then energy, coins and gems, each in its own colour. The
// panels below it come in for a moment when the level or the energy is tapped.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "TopMainView"
    anchors.fill: parent
    z: 50

    // Shown while a screen loads: the career screens below take no taps.
    MouseArea {
        objectName: "loadingBlocker"
        anchors.fill: parent
        visible: false
    }

    Item {
        id: bar
        objectName: "Panel"
        width: parent.width
        height: 116

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#081428" }
                GradientStop { position: 1; color: "#0F2745" }
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 3
                color: Theme.action
                opacity: 0.55
            }
        }

        Pressable {
            id: expBar
            objectName: "expBar"
            x: 14
            width: 190
            height: 96
            anchors.verticalCenter: parent.verticalCenter

            Rectangle {
                id: badge
                width: 80
                height: 80
                radius: 40
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.cardRaised
                border.width: 5
                border.color: Theme.action
                Label {
                    objectName: "lvTxt"
                    anchors.fill: parent
                    anchors.margins: 8
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.Black
                }
            }
            Rectangle {
                objectName: "lvUpEffect"
                property string uiKind: "Image"
                anchors.centerIn: badge
                width: 80
                height: 80
                radius: 40
                color: "transparent"
                border.width: 6
                border.color: "white"
            }
            Label {
                objectName: "caption"
                anchors { left: badge.right; leftMargin: 10; right: parent.right; top: parent.top
                          topMargin: 10 }
                height: 30
                textKey: "hubLevel"
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeTiny
                font.weight: Font.Bold
                font.capitalization: Font.AllUppercase
            }
            ProgressBar {
                objectName: "slider"
                anchors { left: badge.right; leftMargin: 10; right: parent.right
                          verticalCenter: parent.verticalCenter; verticalCenterOffset: 6 }
                height: 16
            }
            Label {
                objectName: "expTxt"
                anchors { left: badge.right; leftMargin: 10; right: parent.right; bottom: parent.bottom
                          bottomMargin: 4 }
                height: 26
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeTiny - 2
            }
        }

        Row {
            id: chips
            anchors { left: expBar.right; leftMargin: 12; right: parent.right; rightMargin: 12
                      verticalCenter: parent.verticalCenter }
            spacing: 10
            readonly property real chipWidth: (width - 2 * spacing) / 3

            Chip {
                objectName: "energyBtn"
                tint: Theme.energy
                icon: "energy"
                showAdd: false
                Label {
                    objectName: "energyTxt"
                    anchors { left: parent.left; leftMargin: 58; right: parent.right; rightMargin: 12
                              top: parent.top; topMargin: 4 }
                    height: 36
                    color: Theme.energy
                    font.pixelSize: Theme.sizeBody
                    font.weight: Font.Black
                }
                // Six points, one slot each; a slot's child flares when it fills or empties.
                Row {
                    id: energySlots
                    objectName: "energyBar"
                    anchors { left: parent.left; leftMargin: 58; right: parent.right; rightMargin: 14
                              bottom: parent.bottom; bottomMargin: 10 }
                    height: 10
                    spacing: 3
                    readonly property real slotWidth: (width - 5 * spacing) / 6
                    EnergySlot { objectName: "slot0" }
                    EnergySlot { objectName: "slot1" }
                    EnergySlot { objectName: "slot2" }
                    EnergySlot { objectName: "slot3" }
                    EnergySlot { objectName: "slot4" }
                    EnergySlot { objectName: "slot5" }
                }
                Label {
                    objectName: "noEnergyLimit"
                    anchors { left: parent.left; leftMargin: 58; right: parent.right; rightMargin: 8 }
                    height: parent.height
                    textKey: "hubUnlimited"
                    color: Theme.energy
                    font.pixelSize: Theme.sizeTiny
                    font.weight: Font.Black
                }
            }
            Chip {
                objectName: "coinBtn"
                tint: Theme.coins
                icon: "coin"
                iconName: "coinIcon"
                figureName: "coinTxt"
            }
            Chip {
                objectName: "gemBtn"
                tint: Theme.gems
                icon: "gem"
                iconName: "gemIcon"
                figureName: "gemTxt"
            }
        }
    }

    // How far the next level is, under the level badge.
    Card {
        objectName: "sliderPanel"
        property string uiKind: "Item"
        raised: true
        x: 14
        y: bar.height + 8
        width: 380
        height: 96
        Label {
            objectName: "caption"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 14 }
            height: 30
            textKey: "hubExpToNext"
            color: Theme.textQuiet
            font.pixelSize: Theme.sizeTiny
        }
        Label {
            objectName: "expTxt"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
            height: 36
            color: Theme.action
            font.pixelSize: Theme.sizeBody
            font.weight: Font.Black
        }
    }

    Card {
        objectName: "energyTimePanel"
        raised: true
        x: chips.x
        y: bar.height + 8
        width: 300
        height: 72
        Label {
            objectName: "Text"
            anchors.fill: parent
            anchors.margins: 14
            color: Theme.energy
            font.pixelSize: Theme.sizeBody
            font.weight: Font.Bold
        }
    }

    // One energy point of the bar, with the flare it gives off when it changes.
    component EnergySlot: Rectangle {
        property string uiKind: "Image"
        width: energySlots.slotWidth
        height: energySlots.height
        radius: height / 2
        color: Theme.energy
        Rectangle {
            objectName: "effect"
            property string uiKind: "Image"
            anchors.centerIn: parent
            width: parent.width
            height: parent.height
            radius: height / 2
            color: Theme.energy
            opacity: 0
        }
    }

    // A balance: icon, figure and, for what can be bought, a plus.
    component Chip: Pressable {
        id: chip
        property color tint: Theme.coins
        property string icon: "coin"
        property string iconName: ""
        property string figureName: ""
        property bool showAdd: true
        width: chips.chipWidth
        height: 72
        radius: height / 2
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Qt.rgba(0, 0, 0, 0.4)
            border.width: 2
            border.color: Qt.rgba(chip.tint.r, chip.tint.g, chip.tint.b, 0.55)
        }
        Icon {
            objectName: chip.iconName
            source: "../../icons/" + chip.icon + ".svg"
            width: 48
            height: 48
            x: 6
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            objectName: chip.figureName
            visible: chip.figureName !== ""
            anchors { left: parent.left; leftMargin: 58; right: add.visible ? add.left : parent.right
                      rightMargin: 6 }
            height: parent.height
            color: chip.tint
            font.pixelSize: Theme.sizeBody
            font.weight: Font.Black
        }
        Rectangle {
            id: add
            visible: chip.showAdd
            width: 34
            height: 34
            radius: 17
            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            color: chip.tint
            Icon {
                anchors.centerIn: parent
                source: "../../icons/plus.svg"
                width: 20
                height: 20
            }
        }
    }
}
