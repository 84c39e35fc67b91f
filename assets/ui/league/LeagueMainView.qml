// The career hub under the floodlights: the player's card (kit, name, club crest and stars,
// level, season goals and assists), this week's fixture as a scoreboard (both crests and kits,
// their places, the competition and week), the tiles to the other career screens and the big
// button to the next match within reach of the thumb. Heights give way on short screens and
// the scoreboard grows on tall ones.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "LeagueMainView"
    anchors.fill: parent

    MouseArea {
        anchors.fill: parent  // the screens below take no taps
    }

    Item {
        id: panel
        objectName: "Panel"
        anchors.fill: parent
        readonly property bool compact: height < 1100
        readonly property int topBar: 116
        readonly property int contentWidth: 600

        // ---- the player card
        Item {
            objectName: "top"
            id: top
            anchors { top: parent.top; topMargin: panel.topBar + 14; horizontalCenter: parent.horizontalCenter }
            width: panel.contentWidth
            height: panel.compact ? 176 : 210

            Card {
                objectName: "Panel"
                property string uiKind: "Item"
                anchors.fill: parent
                raised: true

                Rectangle {
                    id: kitFrame
                    anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
                    // No wider on a tall card, so the figures beside it keep their room.
                    width: Math.min(parent.height - 36, 140)
                    height: width
                    radius: 16
                    color: Qt.rgba(0, 0, 0, 0.25)
                    Icon {
                        objectName: "kit"
                        anchors.fill: parent
                        anchors.margins: 8
                        fillMode: Image.PreserveAspectFit
                    }
                }
                Label {
                    objectName: "Name"
                    textFormat: Text.PlainText
                    anchors { left: kitFrame.right; leftMargin: 18; right: level.left; rightMargin: 12
                              top: parent.top; topMargin: 16 }
                    height: 44
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.Black
                }
                Item {
                    objectName: "team"
                    anchors { left: kitFrame.right; leftMargin: 18; right: parent.right; rightMargin: 18
                              top: parent.top; topMargin: 64 }
                    height: 40
                    Icon {
                        id: clubCrest
                        objectName: "crest"
                        width: 40
                        height: 40
                        fillMode: Image.PreserveAspectFit
                    }
                    Label {
                        objectName: "teamTxt"
                        textFormat: Text.PlainText
                        anchors { left: clubCrest.right; leftMargin: 10; right: stars.left; rightMargin: 8 }
                        height: parent.height
                        color: Theme.textQuiet
                        font.pixelSize: Theme.sizeSmall
                        font.weight: Font.Bold
                    }
                    // The club's rating: ten points shown as five stars, halves dimmed.
                    Row {
                        id: stars
                        objectName: "stars"
                        property int star: 0
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        spacing: 2
                        Repeater {
                            model: 5
                            Icon {
                                required property int index
                                source: "../../icons/star.svg"
                                width: 22
                                height: 22
                                color: stars.star >= 2 * (index + 1) ? Theme.coins
                                     : stars.star === 2 * index + 1 ? Qt.rgba(1, 0.77, 0.19, 0.5)
                                     : Qt.rgba(1, 1, 1, 0.18)
                            }
                        }
                    }
                }
                Item {
                    id: level
                    objectName: "Level"
                    anchors { right: parent.right; rightMargin: 18; top: parent.top; topMargin: 14 }
                    width: 150
                    height: 48
                    Label {
                        objectName: "caption"
                        anchors { left: parent.left; top: parent.top }
                        width: 90
                        height: 22
                        textKey: "hubLevel"
                        color: Theme.textQuiet
                        font.pixelSize: Theme.sizeTiny - 2
                        font.weight: Font.Bold
                        font.capitalization: Font.AllUppercase
                    }
                    Label {
                        objectName: "levelTxt"
                        anchors { right: parent.right; top: parent.top; topMargin: -6 }
                        width: 60
                        height: 34
                        horizontalAlignment: Text.AlignRight
                        color: Theme.action
                        font.pixelSize: Theme.sizeHeading
                        font.weight: Font.Black
                    }
                    ProgressBar {
                        objectName: "expirienceSlider"
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        height: 12
                    }
                }
                Row {
                    anchors { left: kitFrame.right; leftMargin: 18; bottom: parent.bottom; bottomMargin: 16 }
                    spacing: 12
                    StatPill { labelName: "Goals"; tint: Theme.action }
                    StatPill { labelName: "Assists"; tint: Theme.energy }
                    // The skills, with a badge while points wait.
                    Pressable {
                        id: skillBtn
                        objectName: "skillBtn"
                        width: 132
                        height: 44
                        radius: 22
                        Rectangle {
                            anchors.fill: parent
                            radius: 22
                            color: Qt.rgba(1, 0.77, 0.19, 0.16)
                            border.width: 2
                            border.color: Qt.rgba(1, 0.77, 0.19, 0.6)
                        }
                        Label {
                            objectName: "Text"
                            textKey: "skill"
                            anchors.fill: parent
                            anchors.leftMargin: 10
                            anchors.rightMargin: 10
                            horizontalAlignment: Text.AlignHCenter
                            color: Theme.coins
                            font.pixelSize: Theme.sizeSmall
                            font.weight: Font.Black
                        }
                        Rectangle {
                            objectName: "badge"
                            anchors { right: parent.right; top: parent.top; rightMargin: -10; topMargin: -14 }
                            width: 40
                            height: 32
                            radius: 16
                            color: Theme.action
                            Label {
                                objectName: "Text"
                                anchors.fill: parent
                                horizontalAlignment: Text.AlignHCenter
                                color: Theme.textOnAction
                                font.pixelSize: Theme.sizeTiny
                                font.weight: Font.Black
                            }
                        }
                    }
                }
            }
        }

        // ---- development buttons: the game builds their strip (ui/debug/HubDebugStrip) in here
        // only in the runs that show it, as its buttons would cost every opening a good part of
        // its building.
        Item {
            id: debugSlot
            objectName: "debug"
            visible: false
            anchors { top: top.bottom; topMargin: 14; horizontalCenter: parent.horizontalCenter }
            width: panel.contentWidth
            height: 72
        }

        // ---- this week's fixture, as a scoreboard
        Item {
            id: nextMatch
            objectName: "nextMatch"
            anchors { top: debugSlot.visible ? debugSlot.bottom : top.bottom; bottom: btns.top
                      topMargin: 14; bottomMargin: 30
                      horizontalCenter: parent.horizontalCenter }
            width: panel.contentWidth

            Rectangle {
                id: board
                width: parent.width
                height: Math.min(parent.height, 620)
                anchors.verticalCenter: parent.verticalCenter
                radius: Theme.radiusCard
                gradient: Gradient {
                    GradientStop { position: 0; color: "#1F4068" }
                    GradientStop { position: 1; color: "#112743" }
                }
                border.width: 2
                border.color: Qt.rgba(1, 1, 1, 0.1)
                // Floodlight glow along the top edge.
                Rectangle {
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 2 }
                    height: 64
                    radius: Theme.radiusCard
                    color: "#0C1E36"
                    Rectangle {
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        height: 3
                        color: Theme.action
                    }
                }

                // Once, from week 8: the clubs can be tapped for their squads. Only where the
                // scoreboard has room for it under the places (not on the shortest boards).
                Item {
                    anchors.fill: parent
                    visible: board.height >= 400
                    z: 5
                    Pressable {
                        objectName: "teamInfoHint"
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom
                                  bottomMargin: 14 }
                        width: Math.min(parent.width - 40, tipText.implicitWidth + 48)
                        height: 52
                        radius: 26
                        Rectangle {
                            anchors.fill: parent
                            radius: parent.radius
                            color: Theme.energy
                        }
                        Label {
                            id: tipText
                            objectName: "Text"
                            textKey: "teamInfoTip"
                            anchors.fill: parent
                            anchors.leftMargin: 24
                            anchors.rightMargin: 24
                            horizontalAlignment: Text.AlignHCenter
                            color: Theme.textOnAction
                            font.pixelSize: Theme.sizeTiny
                            font.weight: Font.Black
                        }
                    }
                }

                Item {
                    objectName: "info"
                    anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom
                              topMargin: 76; bottomMargin: 12 }
                    Side { objectName: "t1"; side: 1; anchors.left: parent.left }
                    Side { objectName: "t2"; side: 2; anchors.right: parent.right }
                    Rectangle {
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: -30
                        width: 92
                        height: 64
                        radius: 14
                        color: "#081428"
                        border.width: 2
                        border.color: Qt.rgba(1, 1, 1, 0.12)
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
                }
            }
        }
        // The competition and week, in the scoreboard's header band.
        Label {
            objectName: "timeTxt"
            textFormat: Text.PlainText
            visible: nextMatch.visible
            x: nextMatch.x + 24
            y: nextMatch.y + board.y + 2
            width: nextMatch.width - 48
            height: 62
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.sizeBody
            font.weight: Font.Black
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 1
        }

        // ---- in place of the fixture once the season is over: what comes next
        Item {
            objectName: "seasonEnd"
            visible: false
            anchors { top: nextMatch.top; bottom: nextMatch.bottom
                      horizontalCenter: parent.horizontalCenter }
            width: panel.contentWidth

            Rectangle {
                width: parent.width
                height: Math.min(parent.height, endColumn.implicitHeight + 2 * Theme.margin)
                anchors.verticalCenter: parent.verticalCenter
                radius: Theme.radiusCard
                color: "#17304F"
                border.width: 2
                border.color: Qt.rgba(1, 1, 1, 0.1)
                Column {
                    id: endColumn
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                              margins: Theme.margin }
                    spacing: 16
                    Label {
                        objectName: "title"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.coins
                        font.pixelSize: Theme.sizeHeading
                        font.weight: Font.Black
                        font.capitalization: Font.AllUppercase
                    }
                    Label {
                        objectName: "Text"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        maximumLineCount: 4
                        color: Theme.textQuiet
                        font.pixelSize: Theme.sizeBody
                    }
                }
            }
        }

        // ---- the other career screens
        Grid {
            id: btns
            objectName: "btns"
            anchors { bottom: startBtnBig.top; bottomMargin: 30; horizontalCenter: parent.horizontalCenter }
            columns: 3
            spacing: 12
            readonly property real tileWidth: (panel.contentWidth - 2 * spacing) / 3
            readonly property real tileHeight: panel.compact ? 88 : 112
            Tile {
                objectName: "mailBtn"; icon: "mail"; textKey: "hubMail"; tint: Theme.energy
                // Unread mails, counted when the hub is built.
                Rectangle {
                    objectName: "badge"
                    anchors { right: parent.right; top: parent.top; rightMargin: -8; topMargin: -10 }
                    width: 44
                    height: 36
                    radius: 18
                    color: Theme.lost
                    z: 20
                    Label {
                        objectName: "Text"
                        anchors.fill: parent
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: Theme.sizeTiny
                        font.weight: Font.Black
                    }
                }
            }
            Tile { objectName: "tableBtn"; icon: "table"; textKey: "hubTables"; tint: Theme.action }
            Tile {
                objectName: "shopBtn"; icon: "boot"; textKey: "hubShop"; tint: Theme.coins
                // Until the pack offer has been seen.
                Rectangle {
                    objectName: "shopHint"
                    width: 22; height: 22; radius: 11
                    anchors { top: parent.top; topMargin: 4 - height / 2; right: parent.right
                              rightMargin: 8 }
                    color: Theme.lost
                    border.width: 2
                    border.color: Theme.text
                }
            }
            Tile {
                objectName: "kickBtn"; icon: "ball"; textKey: "hubActivity"; tint: Theme.coins
                // Lit while an activity waits (the game fades it in and out).
                Rectangle {
                    objectName: "activityBadge"
                    width: 26; height: 26; radius: 13
                    anchors { top: parent.top; topMargin: 4 - height / 2; left: parent.left
                              leftMargin: 10 }
                    color: Theme.lost
                    border.width: 2
                    border.color: Theme.text
                    z: 20
                }
                // The wait until the next coin kick, and the badge once it is ready, like
                // notification badges on the tile's top edge.
                Rectangle {
                    objectName: "timePill"
                    // Across the tile's top edge, clear of its picture.
                    anchors { top: parent.top; topMargin: 4 - height / 2; right: parent.right
                              rightMargin: 8 }
                    width: timeLabel.implicitWidth + 16
                    height: panel.compact ? 26 : 30
                    radius: height / 2
                    color: Qt.rgba(0.04, 0.09, 0.17, 0.85)
                    Label {
                        id: timeLabel
                        objectName: "timeTxt"
                        anchors.centerIn: parent
                        color: Theme.textQuiet
                        font.pixelSize: Theme.sizeTiny * (panel.compact ? 0.8 : 0.9)
                        font.weight: Font.Bold
                    }
                }
                Rectangle {
                    objectName: "readyHint"
                    // Across the tile's top edge, clear of its picture.
                    anchors { top: parent.top; topMargin: 4 - height / 2; right: parent.right
                              rightMargin: 8 }
                    width: Math.min(readyLabel.implicitWidth + 18, parent.width - 12)
                    height: panel.compact ? 26 : 30
                    radius: height / 2
                    color: Theme.won
                    visible: false
                    Label {
                        id: readyLabel
                        objectName: "txt"
                        textKey: "ready"
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.parent.width - 30)
                        color: Theme.textOnAction
                        font.pixelSize: Theme.sizeTiny * (panel.compact ? 0.8 : 0.9)
                        font.weight: Font.Black
                    }
                }
            }
            Tile { objectName: "replayBtn"; icon: "replay"; textKey: "hubReplay"; tint: Theme.gems }
            Tile { objectName: "moreBtn"; icon: "more"; textKey: "hubMore"; tint: Theme.textQuiet }
        }

        // ---- the one main action
        IconButton {
            objectName: "quitBtn"
            icon: "back"
            anchors { left: parent.left; leftMargin: 20; verticalCenter: startBtnBig.verticalCenter }
        }
        PrimaryButton {
            id: startBtnBig
            objectName: "startBtnBig"
            textKey: "hubNextMatch"
            width: panel.contentWidth - 2 * 72
            anchors { bottom: parent.bottom; bottomMargin: panel.compact ? 18 : 40
                      horizontalCenter: parent.horizontalCenter }
        }
        PrimaryButton {
            objectName: "transferBtn"
            textKey: "hubTransfer"
            fill: Theme.coins
            width: startBtnBig.width
            anchors.fill: startBtnBig
        }
    }

    // One side of the fixture: crest with the kit beside it, name and place.
    component Side: Pressable {
        id: sideRoot
        property int side: 1
        width: parent.width / 2 - 50
        height: parent.height
        radius: 16
        Icon {
            id: crest
            objectName: "crest"
            width: Math.max(60, Math.min(190, sideRoot.height - 110))
            height: width
            // The crest, name and place sit in the middle of the scoreboard.
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top
                      topMargin: Math.max(0, (sideRoot.height - width - 90) / 2) }
            fillMode: Image.PreserveAspectFit
        }
        Icon {
            objectName: "kit"
            width: crest.width * 0.45
            height: width
            anchors { right: crest.right; rightMargin: -width * 0.45; bottom: crest.bottom }
            fillMode: Image.PreserveAspectFit
        }
        Label {
            objectName: "team" + sideRoot.side + "Txt"
            textFormat: Text.PlainText
            anchors { left: parent.left; right: parent.right; top: crest.bottom; topMargin: 8
                      leftMargin: 8; rightMargin: 8 }
            height: 44
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.sizeBody
            font.weight: Font.Black
        }
        Label {
            objectName: "posTxt"
            anchors { left: parent.left; right: parent.right; top: crest.bottom; topMargin: 54 }
            height: 32
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textQuiet
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Bold
        }
    }

    // A tile of the button grid: a coloured icon over its name.
    component Tile: Pressable {
        id: tile
        property string icon: "more"
        property alias textKey: tileLabel.textKey
        property color tint: Theme.action
        width: btns.tileWidth
        height: btns.tileHeight
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusButton
            color: Theme.card
            border.width: 2
            border.color: Qt.rgba(tile.tint.r, tile.tint.g, tile.tint.b, 0.35)
        }
        Icon {
            objectName: "image"
            source: "../../icons/" + tile.icon + ".svg"
            width: panel.compact ? 36 : 46
            height: width
            color: tile.tint
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top
                      topMargin: panel.compact ? 10 : 16 }
        }
        Label {
            id: tileLabel
            objectName: "Text"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                      bottomMargin: panel.compact ? 6 : 12; leftMargin: 8; rightMargin: 8 }
            height: 32
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Bold
        }
    }

    // A season figure on a coloured pill.
    component StatPill: Rectangle {
        id: pill
        property color tint: Theme.action
        property string labelName: ""
        width: 124
        height: 44
        radius: 22
        color: Qt.rgba(tint.r, tint.g, tint.b, 0.16)
        border.width: 2
        border.color: Qt.rgba(tint.r, tint.g, tint.b, 0.5)
        Label {
            objectName: pill.labelName
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            horizontalAlignment: Text.AlignHCenter
            color: pill.tint
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Black
        }
    }
}
