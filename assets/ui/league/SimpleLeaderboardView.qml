// The short standings: the competition and round in the header, then either five rows of the
// table around the player's club (or his cup group) under column headings, with the promotion
// and relegation places marked, or the diagram of the knockout tie just played; the player's
// goals and assists with his places among the scorers below, and the continue button.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "SimpleLeaderboardView"
    anchors.fill: parent

    Backdrop {
        anchors.fill: parent
    }
    MouseArea {
        anchors.fill: parent  // the screens below take no taps
    }

    Item {
        id: panel
        objectName: "Panel"
        anchors.fill: parent
        readonly property bool compact: height < 1100
        readonly property int contentWidth: 660
        readonly property real spare: Math.max(0, height - 130 - top.height - board.natural - footer.height
                                                  - bottomBar.height - 48)

        Item {
            id: top
            objectName: "top"
            // What a tall screen has to spare goes partly above the heading, so the heading, the
            // table and the player's figures stand together rather than over a gap.
            anchors { top: parent.top; topMargin: 130 + panel.spare * 0.4; horizontalCenter: parent.horizontalCenter }
            width: panel.contentWidth
            height: panel.compact ? 84 : 110
            Label {
                objectName: "caption"
                textKey: "standingsTitle"
                text: "Standings"
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 40
                horizontalAlignment: Text.AlignHCenter
                color: Theme.coins
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.Black
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 2
            }
            Title {
                objectName: "Text"
                textFormat: Text.PlainText
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 62
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeHeading
            }
        }

        Card {
            id: board
            anchors { top: top.bottom; topMargin: panel.compact ? 8 : 16; horizontalCenter: parent.horizontalCenter }
            width: panel.contentWidth
            readonly property real room: panel.height - top.y - top.height - footer.height - bottomBar.height - 48
            // A table takes what its rows need; the tie diagram a fixed stage.
            readonly property real natural: knockout.visible ? (panel.compact ? 520 : 600)
                                                             : title.height + rows.height + legend.height + 70
            height: Math.min(room, natural)

            // ---- the table: heading, column names, rows, and what the marks mean
            Item {
                id: title
                objectName: "title"
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: panel.compact ? 10 : 16 }
                height: panel.compact ? 80 : 92
                Item {
                    objectName: "info"
                    anchors { left: parent.left; right: parent.right; top: parent.top }
                    height: 48
                    Label {
                        objectName: "Text"
                        textFormat: Text.PlainText
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        font.pixelSize: Theme.sizeBody
                        font.weight: Font.Black
                        font.capitalization: Font.AllUppercase
                    }
                }
                // Column names, placed as the row's figures are.
                Item {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: 40
                    Label {
                        text: "#"
                        x: 8
                        width: 48
                        height: parent.height
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.textQuiet
                        font.pixelSize: Theme.sizeTiny
                        font.weight: Font.Black
                    }
                    Row {
                        anchors { right: parent.right; rightMargin: 10 }
                        height: parent.height
                        Repeater {
                            model: ["colP", "colW", "colD", "colL", "colPts"]
                            Label {
                                required property string modelData
                                required property int index
                                objectName: modelData
                                textKey: modelData
                                width: index === 4 ? 76 : 58
                                height: 40
                                horizontalAlignment: Text.AlignHCenter
                                color: Theme.textQuiet
                                font.pixelSize: Theme.sizeTiny
                                font.weight: Font.Black
                            }
                        }
                    }
                }
            }
            Flickable {
                id: list
                objectName: "list"
                anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: legend.top
                          leftMargin: 16; rightMargin: 16; topMargin: 6 }
                clip: true
                contentWidth: width
                contentHeight: rows.height
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: rows
                    objectName: "content"
                    readonly property real rowHeight: panel.compact ? 54 : 74
                    width: parent.width
                    spacing: panel.compact ? 6 : 8
                }
            }
            Row {
                id: legend
                objectName: "legend"
                anchors { left: parent.left; leftMargin: 24; bottom: parent.bottom; bottomMargin: 14 }
                height: 32
                spacing: 26
                Mark { objectName: "promotion"; tint: Theme.action; textKey: "promotionZone" }
                Mark { objectName: "relegation"; tint: Theme.lost; textKey: "relegationZone" }
            }

            // ---- the knockout tie: both sides with the aggregate, the side through, and next
            Flickable {
                id: knockout
                objectName: "knockout"
                anchors.fill: parent
                anchors.margins: 16
                clip: true
                contentWidth: diagram.width
                contentHeight: diagram.height
                boundsBehavior: Flickable.StopAtBounds
                Item {
                    id: diagram
                    objectName: "Panel"
                    width: knockout.width * 1.5
                    height: third.visible ? knockout.height + 260 : knockout.height
                    readonly property real colW: knockout.width * 0.46
                    readonly property real boxH: 86
                    readonly property real midY: knockout.height / 2

                    Stage { objectName: "Text1"; x: 0; width: diagram.colW }
                    Stage { objectName: "Text2"; x: diagram.colW + 60; width: diagram.colW }
                    Stage { objectName: "Text3"; x: diagram.colW + 60; width: diagram.width - x; opacity: 0 }

                    TeamBox { objectName: "t1"; x: 0; y: diagram.midY - diagram.boxH - 40; width: diagram.colW }
                    TeamBox { objectName: "t2"; x: 0; y: diagram.midY + 40; width: diagram.colW }
                    TeamBox { objectName: "t3"; x: diagram.colW + 60; y: diagram.midY - diagram.boxH / 2
                              width: diagram.colW; lit: true }
                    TeamBox { objectName: "t4"; x: diagram.colW * 2 + 90; y: diagram.midY - diagram.boxH / 2
                              width: diagram.width - x }
                    Label {
                        text: "VS"
                        x: diagram.colW * 2 + 60
                        width: 30
                        y: diagram.midY - 20
                        height: 40
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.coins
                        font.pixelSize: Theme.sizeTiny
                        font.weight: Font.Black
                    }
                    Connector { objectName: "line1"; fromY: diagram.midY - diagram.boxH / 2 - 40; down: true }
                    Connector { objectName: "line2"; fromY: diagram.midY + diagram.boxH / 2 + 40; down: false }

                    // The third-place match the player's side goes on to.
                    Item {
                        id: third
                        objectName: "third"
                        x: 0
                        y: knockout.height + 20
                        width: knockout.width
                        height: 230
                        Stage { objectName: "Text1"; x: 0; y: 0; width: parent.width * 0.6 }
                        Stage { objectName: "Text2"; x: parent.width * 0.6; y: 0; width: parent.width * 0.4; tint: Theme.coins }
                        TeamBox { objectName: "t1"; x: 0; y: 52; width: parent.width * 0.55 }
                        TeamBox { objectName: "t2"; x: 0; y: 144; width: parent.width * 0.55 }
                        TeamBox { objectName: "t3"; x: parent.width * 0.62; y: 98; width: parent.width * 0.38; lit: true }
                    }
                }
            }
        }

        // ---- the player's goals and assists in this competition
        Row {
            id: footer
            objectName: "bottom"
            anchors { top: board.bottom; topMargin: panel.compact ? 10 : 16; horizontalCenter: parent.horizontalCenter }
            height: panel.compact ? 90 : 110
            spacing: 16
            Figures { objectName: "goal"; icon: "goal" }
            Figures { objectName: "assist"; icon: "assist" }
        }

        Item {
            id: bottomBar
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: Theme.buttonHeight + (panel.compact ? 30 : 60)
        }
        PrimaryButton {
            objectName: "continueBtn"
            textKey: "continueBtn"
            text: "Continue"
            width: 500
            anchors { horizontalCenter: parent.horizontalCenter; top: bottomBar.top }
        }
    }

    // A round's name over its column of the diagram.
    component Stage: Label {
        property color tint: Theme.textQuiet
        y: 0
        height: 44
        horizontalAlignment: Text.AlignHCenter
        color: tint
        font.pixelSize: Theme.sizeSmall
        font.weight: Font.Black
        font.capitalization: Font.AllUppercase
    }

    // One side in the diagram, its name on a box; the side through is lit.
    component TeamBox: Label {
        property bool lit: false
        textFormat: Text.PlainText  // club names are shown as typed
        height: diagram.boxH
        leftPadding: 14
        rightPadding: 14
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.sizeSmall
        font.weight: Font.Black
        Rectangle {
            anchors.fill: parent
            z: -1
            radius: 16
            color: parent.lit ? Theme.playerRow : Theme.cardRaised
            border.width: 2
            border.color: parent.lit ? Theme.action : Qt.rgba(1, 1, 1, 0.1)
        }
    }

    // The bracket line from one side to the box of the side through: out, along and in.
    component Connector: Item {
        id: line
        property real fromY: 0
        property bool down: true
        readonly property real toY: diagram.midY + (down ? -12 : 12)
        readonly property real midX: diagram.colW + 30
        Rect { objectName: "out"; x: diagram.colW; y: line.fromY - 2; width: 32; height: 4 }
        Rect { objectName: "along"; x: line.midX - 2; y: Math.min(line.fromY, line.toY) - 2; width: 4
               height: Math.abs(line.toY - line.fromY) + 4 }
        Rect { objectName: "in"; x: line.midX; y: line.toY - 2; width: 30; height: 4 }
    }
    component Rect: Rectangle {
        property string uiKind: "Image"
        color: Qt.rgba(0.5, 0.5, 0.5, 1)
        radius: 2
    }

    // What a mark beside a place means.
    component Mark: Row {
        id: mark
        property color tint: Theme.action
        property alias textKey: markTxt.textKey
        spacing: 8
        height: 32
        Rectangle {
            width: 8
            height: 24
            radius: 4
            color: mark.tint
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            id: markTxt
            objectName: "Text"
            height: parent.height
            color: Theme.textQuiet
            font.pixelSize: Theme.sizeTiny
            font.weight: Font.Bold
        }
    }

    // The player's goals (or assists) and his place among the competition's players. The game
    // writes each figure as "<name>:<value>" into the unseen "Text" and "Text2"; the card sets
    // the name apart from the figure, and a place not reached yet ("N/A") reads as words.
    component Figures: Card {
        id: figures
        property string icon: "goal"
        readonly property var count: split(countTxt.text)
        readonly property var place: split(placeTxt.text)
        readonly property bool placed: place[1] !== "" && place[1] !== "N/A"
        function split(raw) {
            var at = raw.indexOf(":")
            return at < 0 ? [raw, ""] : [raw.substring(0, at).trim(), raw.substring(at + 1).trim()]
        }
        raised: true
        width: (panel.contentWidth - 16) / 2
        height: footer.height
        // Kept active, only see-through: the game and the language table fill them in.
        Label { id: countTxt; objectName: "Text"; opacity: 0; width: 0; height: 0 }
        Label { id: placeTxt; objectName: "Text2"; opacity: 0; width: 0; height: 0 }
        Label { id: unplaced; objectName: "unplaced"; textKey: "notRanked"; opacity: 0; width: 0; height: 0 }

        Icon {
            id: badge
            source: "../../rewards/" + figures.icon + ".svg"
            width: panel.compact ? 52 : 60
            height: width
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
        }
        Label {
            id: figure
            text: figures.count[1]
            anchors { left: badge.right; leftMargin: 12; verticalCenter: parent.verticalCenter }
            width: Math.max(44, implicitWidth)
            height: parent.height
            font.pixelSize: Theme.sizeTitle
            font.weight: Font.Black
            fontSizeMode: Text.FixedSize
        }
        Column {
            anchors { left: figure.right; leftMargin: 12; right: parent.right; rightMargin: 14
                      verticalCenter: parent.verticalCenter }
            spacing: 2
            Label {
                text: figures.count[0]
                width: parent.width
                height: panel.compact ? 30 : 34
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeTiny
                font.weight: Font.Black
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 1
            }
            Label {
                text: figures.placed ? figures.place[0] + " " + figures.place[1] : unplaced.text
                width: parent.width
                height: panel.compact ? 30 : 34
                color: figures.placed ? Theme.coins : Theme.textQuiet
                font.pixelSize: figures.placed ? Theme.sizeSmall : Theme.sizeTiny
                font.weight: Font.Bold
            }
        }
    }
}
