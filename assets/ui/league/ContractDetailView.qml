// The contract card: its title, the club (crest, name, stars, league and flag), the state of the
// talks, the money with the final award, the targets of the season, and in a new career the
// field for the player's name above the signing button. `bottomSpace` keeps room for the
// pager of the season's offers, `topSpace` for the top bar.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "ContractDetailView"
    anchors.fill: parent

    MouseArea {
        anchors.fill: parent
    }

    Item {
        id: panel
        objectName: "Panel"
        anchors.fill: parent
        property real bottomSpace: 0
        // Room kept above the card for the top bar, where it is shown; on a short stage the
        // title then stands closer under it.
        property real topSpace: 0
        readonly property bool tight: compact && topSpace > 0
        // A short stage (a wide window) tightens the card so that more of the targets show.
        readonly property bool compact: height < 1100
        readonly property real targetRow: compact ? 36 : 40
        readonly property real cardPad: compact ? 14 : Theme.margin

        // What the card is: an offer, or the contract the player is under.
        Title {
            objectName: "title"
            textKey: "contractOfferTitle"
            textFormat: Text.PlainText
            anchors { left: parent.left; right: parent.right; leftMargin: Theme.margin + Theme.minTarget
                      rightMargin: Theme.margin + Theme.minTarget }
            y: (parent.tight ? 14 : 40) + parent.topSpace
            height: parent.tight ? 56 : Theme.minTarget
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: Theme.sizeTitle - 6
            minimumPixelSize: 24
        }

        // The terms scroll where the screen is short; the name field and the buttons stay
        // below them, within reach.
        Item {
            id: scaler
            objectName: "Scaler"
            anchors { fill: parent; topMargin: (parent.tight ? 78 : parent.compact ? 116 : 136) + parent.topSpace; bottomMargin: Theme.margin + parent.bottomSpace
                      leftMargin: Theme.margin; rightMargin: Theme.margin }

            Flickable {
                id: terms
                anchors { left: parent.left; right: parent.right; top: parent.top
                          bottom: pinned.top; bottomMargin: Theme.gap }
                contentWidth: width
                contentHeight: cards.height
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Column {
                    id: cards
                    width: parent.width
                    spacing: Theme.gap

                    Card {
                        objectName: "club"
                        raised: true
                        width: parent.width
                        height: panel.compact ? 150 : 200
                        Icon {
                            objectName: "crest"
                            x: 28
                            anchors.verticalCenter: parent.verticalCenter
                            width: panel.compact ? 108 : 140
                            height: width
                        }
                        Column {
                            anchors { left: parent.left; leftMargin: panel.compact ? 160 : 196; right: parent.right
                                      rightMargin: 24; verticalCenter: parent.verticalCenter }
                            spacing: panel.compact ? 4 : 10
                            Title {
                                objectName: "name"
                                textFormat: Text.PlainText
                                width: parent.width
                                font.pixelSize: Theme.sizeHeading
                                minimumPixelSize: 22
                            }
                            Row {
                                objectName: "stars"
                                spacing: 4
                                Repeater {
                                    model: 5
                                    Icon {
                                        objectName: "s" + index
                                        width: 34
                                        height: 34
                                    }
                                }
                            }
                            Row {
                                spacing: 10
                                Rectangle {
                                    width: 44
                                    height: 33
                                    radius: 4
                                    color: Qt.rgba(1, 1, 1, 0.18)
                                    anchors.verticalCenter: parent.verticalCenter
                                    Icon {
                                        objectName: "flag"
                                        anchors.fill: parent
                                        anchors.margins: 2
                                        fillMode: Image.Stretch
                                    }
                                }
                                Label {
                                    objectName: "league"
                                    textFormat: Text.PlainText
                                    width: scaler.width - (panel.compact ? 160 : 196) - 24 - 54
                                    height: 36
                                    color: Theme.textQuiet
                                    font.pixelSize: Theme.sizeSmall
                                }
                            }
                        }
                    }

                    // The state of the talks: accepted, closed or signed.
                    Item {
                        objectName: "status"
                        width: parent.width
                        height: 72
                        Rectangle {
                            objectName: "bg"
                            property string uiKind: "Image"
                            anchors.fill: parent
                            radius: height / 2
                            color: Theme.cardRaised
                            border.width: 2
                            border.color: Qt.rgba(1, 1, 1, 0.2)
                        }
                        Label {
                            objectName: "Text"
                            textFormat: Text.PlainText
                            anchors.fill: parent
                            anchors.leftMargin: 24
                            anchors.rightMargin: 24
                            horizontalAlignment: Text.AlignHCenter
                            font.weight: Font.Black
                            font.capitalization: Font.AllUppercase
                            font.letterSpacing: 2
                        }
                    }

                    Card {
                        objectName: "fee"
                        width: parent.width
                        height: money.height + 2 * panel.cardPad
                        Grid {
                            id: money
                            x: Theme.margin
                            y: panel.cardPad
                            columns: 2
                            rowSpacing: panel.compact ? 4 : 14
                            columnSpacing: Theme.gap
                            property real cell: (parent.width - 2 * Theme.margin - Theme.gap) / 2
                            FeeLine { objectName: "salary"; width: money.cell }
                            FeeLine { objectName: "transterFee"; width: money.cell }
                            Label { objectName: "goalFee"; width: money.cell; height: 40
                                    color: Theme.textQuiet; font.pixelSize: Theme.sizeSmall }
                            Label { objectName: "assitFee"; width: money.cell; height: 40
                                    color: Theme.textQuiet; font.pixelSize: Theme.sizeSmall }
                        }
                    }

                    Card {
                        objectName: "expection"
                        width: parent.width
                        height: targets.height + 2 * panel.cardPad
                        Column {
                            id: targets
                            x: Theme.margin
                            y: panel.cardPad
                            width: parent.width - 2 * Theme.margin
                            spacing: panel.compact ? 2 : 8
                            Label { objectName: "seasonTargetsTxt"; textKey: "seasonTargets"; width: parent.width; height: 44
                                    font.weight: Font.Black; font.capitalization: Font.AllUppercase }
                            Target { objectName: "teamOrder" }
                            Label { objectName: "goalNum"; width: parent.width; height: panel.targetRow }
                            Label { objectName: "assistNum"; width: parent.width; height: panel.targetRow }
                            Label { objectName: "goalRatio"; width: parent.width; height: panel.targetRow }
                            Label { objectName: "passRatio"; width: parent.width; height: panel.targetRow }
                            Target { objectName: "cupOrder" }
                            // The award for meeting the targets.
                            Item {
                                objectName: "award"
                                width: parent.width
                                height: 64
                                Rectangle {
                                    objectName: "Image"
                                    property string uiKind: "Item"
                                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                                    width: parent.width
                                    height: 60
                                    radius: 30
                                    color: Qt.rgba(1, 0.77, 0.19, 0.14)
                                    border.width: 2
                                    border.color: Qt.rgba(1, 0.77, 0.19, 0.6)
                                    Label {
                                        objectName: "awardTxt"
                                        textKey: "finalAward"
                                        anchors { left: parent.left; leftMargin: 24; right: coinIcon.left
                                                  rightMargin: 12; verticalCenter: parent.verticalCenter }
                                        height: 44
                                        color: Theme.coins
                                        font.pixelSize: Theme.sizeSmall
                                        font.weight: Font.Bold
                                        font.capitalization: Font.AllUppercase
                                    }
                                    Icon {
                                        id: coinIcon
                                        source: "../../icons/coin.svg"
                                        anchors { right: coinTxt.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                                        width: 36
                                        height: 36
                                    }
                                    Label {
                                        id: coinTxt
                                        objectName: "coinTxt"
                                        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                                        width: 140
                                        height: 44
                                        horizontalAlignment: Text.AlignRight
                                        color: Theme.coins
                                        font.pixelSize: Theme.sizeBody
                                        font.weight: Font.Black
                                    }
                                }
                            }
                        }
                    }
                }
            }
            MoreBelow { flickable: terms; ground: Theme.backgroundTop }

            Column {
                id: pinned
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                spacing: Theme.gap

                Column {
                    objectName: "sign"
                    width: parent.width
                    spacing: 10
                    Label {
                        objectName: "yourNameTxt"
                        textKey: "yourName"
                        width: parent.width
                        height: 40
                        color: Theme.textQuiet
                        font.pixelSize: Theme.sizeSmall
                    }
                    TextField {
                        objectName: "InputField"
                        width: parent.width
                        placeholder: ""
                    }
                }

                Row {
                    id: bottom
                    objectName: "bottom"
                    width: parent.width
                    spacing: Theme.gap
                    IconButton {
                        id: closeBtn
                        objectName: "closeBtn"
                        icon: "back"
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    SecondaryButton {
                        id: negoBtn
                        objectName: "negoBtn"
                        textKey: "negotiate"
                        width: confirmBtn.visible ? 240 : bottom.width - (closeBtn.visible ? Theme.minTarget + Theme.gap : 0)
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    PrimaryButton {
                        id: confirmBtn
                        objectName: "confirmBtn"
                        textKey: "signContract"
                        width: bottom.width - (closeBtn.visible ? Theme.minTarget + Theme.gap : 0)
                               - (negoBtn.visible ? negoBtn.width + Theme.gap : 0)
                    }
                }
            }
        }
    }

    IconButton {
        objectName: "backBtn"
        icon: "back"
        x: Theme.margin - 8
        y: 40 + panel.topSpace
    }

    // A target of the season, with room for a gem mark.
    component Target: Label {
        width: parent.width
        height: panel.targetRow
        Icon {
            objectName: "gem"
            source: "../../icons/gem.svg"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 30
            height: 30
        }
    }

    // A fee line in rich text (a raise shows in colour), with the mark of a raised offer.
    component FeeLine: Label {
        height: 44
        rightPadding: 42
        textFormat: Text.StyledText
        color: Theme.coins
        font.weight: Font.Bold
        Rectangle {
            objectName: "hint"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 34
            height: 34
            radius: 17
            color: Theme.action
            Label { anchors.fill: parent; text: "▲"; horizontalAlignment: Text.AlignHCenter
                    color: Theme.textOnAction; font.pixelSize: Theme.sizeTiny; font.weight: Font.Black }
        }
    }
}
