// The last look before kick-off, like the tunnel board of a televised match: the competition
// and round in lights, both clubs with crest, stars and the kits they will wear, the first
// leg's score in a second leg, the coach and agent boosts and the shoes taken into the match,
// and the kick-off button with its energy cost within reach of the thumb.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "ConfirmNextMatchView"
    anchors.fill: parent

    MouseArea {
        anchors.fill: parent  // the screens below take no taps
    }

    Item {
        id: panel
        objectName: "Panel"
        anchors.fill: parent
        readonly property bool compact: height < 1150
        readonly property int topBar: 116
        readonly property int contentWidth: 640

        // ---- competition and round
        Label {
            id: title
            objectName: "titleTxt"
            textFormat: Text.PlainText
            anchors { top: parent.top; topMargin: panel.topBar + (panel.compact ? 10 : 24)
                      horizontalCenter: parent.horizontalCenter }
            width: panel.contentWidth
            height: 56
            horizontalAlignment: Text.AlignHCenter
            color: Theme.coins
            font.pixelSize: Theme.sizeBody + 2
            font.weight: Font.Black
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 1.5
        }

        // ---- the two clubs and their kits
        Item {
            id: match
            objectName: "match"
            anchors { top: title.bottom; topMargin: 6; horizontalCenter: parent.horizontalCenter
                      bottom: boosts.top; bottomMargin: panel.compact ? 14 : 24 }
            width: panel.contentWidth

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusCard
                gradient: Gradient {
                    GradientStop { position: 0; color: "#1F4068" }
                    GradientStop { position: 1; color: "#0E233D" }
                }
                border.width: 2
                border.color: Qt.rgba(1, 1, 1, 0.1)
                // Pitch lines: the halfway line and the centre circle under the badge.
                Rectangle {
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: parent.bottom
                              topMargin: 18; bottomMargin: 18 }
                    width: 3
                    color: Qt.rgba(1, 1, 1, 0.06)
                }
                Rectangle {
                    x: vs.x + vs.width / 2 - width / 2  // the badge's centre, in the same frame
                    y: vs.y + vs.height / 2 - height / 2
                    width: 190
                    height: 190
                    radius: 95
                    color: "transparent"
                    border.width: 3
                    border.color: Qt.rgba(1, 1, 1, 0.06)
                }
                Rectangle {
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 2 }
                    height: 6
                    radius: 3
                    color: Theme.action
                    opacity: 0.8
                }
            }

            Side { objectName: "t1"; side: 1; anchors.left: parent.left }
            Side { objectName: "t2"; side: 2; anchors.right: parent.right }

            Rectangle {
                id: vs
                x: (parent.width - width) / 2
                y: sides.crestSize / 2 + sides.top - height / 2
                width: 96
                height: 66
                radius: 16
                color: "#081428"
                border.width: 2
                border.color: Qt.rgba(1, 0.77, 0.19, 0.5)
                Label {
                    anchors.fill: parent
                    text: "VS"
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.coins
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.Black
                    font.letterSpacing: 2
                }
            }
            // The first leg's score, only in a second leg.
            Rectangle {
                objectName: "agg"
                anchors { horizontalCenter: vs.horizontalCenter; top: vs.bottom; topMargin: 12 }
                width: 196
                height: 46
                radius: 23
                color: Qt.rgba(1, 0.77, 0.19, 0.16)
                border.width: 2
                border.color: Qt.rgba(1, 0.77, 0.19, 0.55)
                Label {
                    objectName: "Text"
                    anchors.fill: parent
                    anchors.margins: 6
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.coins
                    font.pixelSize: Theme.sizeSmall
                    font.weight: Font.Black
                }
            }

            // The kits the sides will wear, with the button that changes them.
            Item {
                id: kits
                objectName: "kits"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                          bottomMargin: panel.compact ? 14 : 24 }
                height: sides.kitSize + 10
                Rectangle {
                    anchors { fill: parent; leftMargin: 18; rightMargin: 18; topMargin: -8; bottomMargin: -8 }
                    radius: 18
                    color: Qt.rgba(0, 0, 0, 0.22)
                }
                Icon {
                    objectName: "k1"
                    width: sides.kitSize
                    height: width
                    x: parent.width / 4 - width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    fillMode: Image.PreserveAspectFit
                }
                Icon {
                    objectName: "k2"
                    width: sides.kitSize
                    height: width
                    x: parent.width * 3 / 4 - width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    fillMode: Image.PreserveAspectFit
                }
                Pressable {
                    objectName: "changeBtn"
                    anchors.centerIn: parent
                    width: 132
                    height: 104
                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radiusButton
                        color: Theme.cardRaised
                        border.width: 2
                        border.color: Qt.rgba(1, 1, 1, 0.2)
                    }
                    Icon {
                        source: "../../icons/kit.svg"
                        width: 40
                        height: 40
                        color: Theme.energy
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
                    }
                    Label {
                        objectName: "Text"
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                                  bottomMargin: 8; leftMargin: 6; rightMargin: 6 }
                        height: 36
                        textKey: "pmChangeKits"
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: Theme.sizeTiny
                        font.weight: Font.Bold
                    }
                }
            }

            // Sizes shared by both sides, shrinking on short screens.
            // The clubs sit in the middle of the room the kits leave them.
            QtObject {
                id: sides
                readonly property real kitSize: Math.max(80, Math.min(150, match.height * 0.26))
                readonly property real room: kits.y
                readonly property real crestSize: Math.max(80, Math.min(220, room - 150))
                readonly property real top: Math.max(24, (room - crestSize - 110) / 2)
            }
        }

        // ---- boosts: coach (experience) and agent (coins)
        Row {
            id: boosts
            objectName: "boosts"
            anchors { bottom: shoes.top; bottomMargin: panel.compact ? 12 : 20
                      horizontalCenter: parent.horizontalCenter }
            spacing: 16
            readonly property real slotWidth: (panel.contentWidth - spacing) / 2
            BoostSlot { objectName: "coachRender"; captionKey: "pmCoach"; tint: Theme.action }
            BoostSlot { objectName: "agentRender"; captionKey: "pmAgent"; tint: Theme.coins }
        }

        // ---- shoes taken into the match
        Card {
            id: shoes
            objectName: "shoes"
            property string uiKind: "Item"
            anchors { bottom: bottom.top; bottomMargin: panel.compact ? 14 : 26
                      horizontalCenter: parent.horizontalCenter }
            width: panel.contentWidth
            height: panel.compact ? 150 : 164
            Label {
                id: shoesCaption
                objectName: "caption"
                anchors { left: parent.left; top: parent.top; leftMargin: 20; topMargin: 8 }
                width: parent.width - 40
                height: 30
                textKey: "pmShoes"
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeTiny
                font.weight: Font.Bold
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 1
            }
            ScrollList {
                objectName: "listTrans"
                horizontalList: true
                spacing: 12
                anchors { left: parent.left; right: parent.right; top: shoesCaption.bottom; bottom: parent.bottom
                          leftMargin: 16; rightMargin: 16; bottomMargin: 10 }
            }
        }

        // ---- kick-off
        Item {
            id: bottom
            objectName: "bottom"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                      bottomMargin: panel.compact ? 18 : 40 }
            height: Theme.buttonHeight + 16

            IconButton {
                objectName: "backBtn"
                icon: "back"
                anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
            }
            // A floodlight glow that breathes behind the kick-off button.
            Rectangle {
                anchors.centerIn: start
                width: start.width + 24
                height: start.height + 24
                radius: Theme.radiusButton + 12
                color: "transparent"
                border.width: 8
                border.color: Theme.action
                SequentialAnimation on opacity {
                    loops: Animation.Infinite
                    NumberAnimation { from: 0.05; to: 0.45; duration: 900; easing.type: Easing.InOutSine }
                    NumberAnimation { from: 0.45; to: 0.05; duration: 900; easing.type: Easing.InOutSine }
                }
            }
            PrimaryButton {
                id: start
                objectName: "startBtn"
                textKey: "pmKickOff"
                width: panel.contentWidth - 2 * 76
                height: Theme.buttonHeight + 16
                anchors.horizontalCenter: parent.horizontalCenter
                labelRightMargin: energyChip.width + 16 + 12
                // The energy point the match costs.
                Rectangle {
                    id: energyChip
                    objectName: "energy"
                    anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                    width: 86
                    height: 48
                    radius: 24
                    color: "#0B1B33"
                    opacity: 0.85
                    Icon {
                        id: bolt
                        source: "../../icons/energy.svg"
                        width: 30
                        height: 30
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Label {
                        anchors { left: bolt.right; leftMargin: 4; right: parent.right; rightMargin: 10 }
                        height: parent.height
                        text: "-1"
                        color: Theme.energy
                        font.pixelSize: Theme.sizeSmall
                        font.weight: Font.Black
                    }
                }
            }
        }
    }

    // One club: crest, name and stars.
    component Side: Item {
        id: sideRoot
        property int side: 1
        width: parent.width / 2 - 56
        y: sides.top
        height: sides.crestSize + 110
        Icon {
            id: crest
            objectName: "crest"
            width: sides.crestSize
            height: width
            anchors.horizontalCenter: parent.horizontalCenter
            fillMode: Image.PreserveAspectFit
        }
        Label {
            objectName: "team" + sideRoot.side + "Txt"
            textFormat: Text.PlainText
            anchors { left: parent.left; right: parent.right; top: crest.bottom; topMargin: 10
                      leftMargin: 10; rightMargin: 10 }
            height: 44
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.sizeBody
            font.weight: Font.Black
        }
        Row {
            objectName: "bar" + sideRoot.side
            anchors { horizontalCenter: parent.horizontalCenter; top: crest.bottom; topMargin: 60 }
            spacing: 3
            Icon { objectName: "s0"; width: 26; height: 26; color: Theme.coins }
            Icon { objectName: "s1"; width: 26; height: 26; color: Theme.coins }
            Icon { objectName: "s2"; width: 26; height: 26; color: Theme.coins }
            Icon { objectName: "s3"; width: 26; height: 26; color: Theme.coins }
            Icon { objectName: "s4"; width: 26; height: 26; color: Theme.coins }
        }
    }

    // A boost slot: the boost's icon and name, or an invitation to add one.
    component BoostSlot: Pressable {
        id: slot
        property string captionKey: ""
        property color tint: Theme.action
        width: boosts.slotWidth
        height: panel.compact ? 112 : 132
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusButton
            color: Theme.card
            border.width: 2
            border.color: Qt.rgba(slot.tint.r, slot.tint.g, slot.tint.b, 0.45)
        }
        Rectangle {
            id: well
            x: 14
            width: parent.height - 28
            height: width
            anchors.verticalCenter: parent.verticalCenter
            radius: 14
            color: Qt.rgba(slot.tint.r, slot.tint.g, slot.tint.b, 0.14)
            Icon {
                source: "../../icons/plus.svg"
                visible: !boostIcon.visible
                anchors.centerIn: parent
                width: parent.width * 0.45
                height: width
                color: slot.tint
            }
            Icon {
                id: boostIcon
                objectName: "icon"
                anchors.fill: parent
                anchors.margins: 6
            }
        }
        Label {
            objectName: "caption"
            anchors { left: well.right; leftMargin: 14; right: parent.right; rightMargin: 12
                      top: parent.top; topMargin: 14 }
            height: 30
            textKey: slot.captionKey
            color: slot.tint
            font.pixelSize: Theme.sizeTiny
            font.weight: Font.Black
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 1
        }
        Label {
            objectName: "noItem"
            anchors { left: well.right; leftMargin: 14; right: parent.right; rightMargin: 12
                      bottom: parent.bottom; bottomMargin: 14 }
            height: 40
            color: Theme.textQuiet
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Bold
        }
        Label {
            objectName: "name"
            textFormat: Text.PlainText
            visible: boostIcon.visible
            anchors { left: well.right; leftMargin: 14; right: parent.right; rightMargin: 12
                      bottom: parent.bottom; bottomMargin: 14 }
            height: 40
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Black
        }
    }
}
