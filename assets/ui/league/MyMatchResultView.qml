// What the player's match earned, under the floodlights: the final score between both crests,
// then one line per reward (its badge, what earned it, coins and experience counting up), the
// totals with the boosts' extras, and the OK button within reach of the thumb. Lines share the
// height left between the scoreboard and the totals; short screens make them slimmer.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "MyMatchResultView"
    anchors.fill: parent

    Backdrop {
        anchors.fill: parent  // the match screen below stays out of sight
    }
    MouseArea {
        anchors.fill: parent  // the screens below take no taps
    }

    Item {
        id: panel
        objectName: "Panel"
        anchors.fill: parent
        readonly property bool compact: height < 1100
        readonly property int topBar: 116
        readonly property int contentWidth: 620

        // ---- the final score
        Item {
            id: top
            objectName: "top"
            anchors { top: parent.top; topMargin: panel.topBar + 10; horizontalCenter: parent.horizontalCenter }
            width: panel.contentWidth
            height: panel.compact ? 176 : 236

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusCard
                gradient: Gradient {
                    GradientStop { position: 0; color: "#1F4068" }
                    GradientStop { position: 1; color: "#112743" }
                }
                border.width: 2
                border.color: Qt.rgba(1, 1, 1, 0.1)
                Rectangle {
                    id: band
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 2 }
                    height: 50
                    radius: Theme.radiusCard
                    color: "#0C1E36"
                    Rectangle {
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        height: 3
                        color: Theme.coins
                    }
                }
            }
            Label {
                objectName: "title"
                textFormat: Text.PlainText
                anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 24; rightMargin: 24 }
                height: 52
                horizontalAlignment: Text.AlignHCenter
                color: Theme.text
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.Black
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 1
            }
            Side { objectName: "t1"; anchors.left: parent.left }
            Side { objectName: "t2"; anchors.right: parent.right }
            Column {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 62 }
                spacing: panel.compact ? 4 : 6
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 190
                    height: panel.compact ? 70 : 96
                    radius: 16
                    color: "#081428"
                    border.width: 2
                    border.color: Qt.rgba(1, 1, 1, 0.12)
                    Label {
                        objectName: "score"
                        anchors.fill: parent
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: panel.compact ? 54 : Theme.sizeDisplay
                        font.weight: Font.Black
                    }
                }
                Label {
                    objectName: "pens"
                    // Shown through its size: the code keeps named parts' visibility itself.
                    textFormat: Text.PlainText
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 200
                    height: text === "" ? 0 : 26
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textQuiet
                    font.pixelSize: Theme.sizeTiny
                    font.weight: Font.Bold
                }
                // Won, drawn or lost, seen from the player's side.
                Rectangle {
                    id: outcome
                    objectName: "outcome"
                    property string uiKind: "Item"
                    property int result: 0  // 1 won, 0 drawn, -1 lost
                    readonly property color tint: result > 0 ? Theme.won : result < 0 ? Theme.lost : Theme.textQuiet
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.max(120, outcomeTxt.implicitWidth + 36)
                    height: panel.compact ? 30 : 36
                    radius: 18
                    color: Qt.rgba(tint.r, tint.g, tint.b, 0.18)
                    border.width: 2
                    border.color: tint
                    Label {
                        id: outcomeTxt
                        objectName: "Text"
                        anchors.centerIn: parent
                        color: outcome.tint
                        font.pixelSize: Theme.sizeTiny
                        font.weight: Font.Black
                        font.capitalization: Font.AllUppercase
                        font.letterSpacing: 1.5
                        fontSizeMode: Text.FixedSize
                    }
                }
            }
        }

        Label {
            id: caption
            objectName: "caption"
            textKey: "rewardsTitle"
            anchors { top: top.bottom; topMargin: panel.compact ? 0 : 16; horizontalCenter: parent.horizontalCenter }
            width: panel.contentWidth
            // Short screens keep its room for the lines.
            opacity: panel.compact ? 0 : 1
            height: panel.compact ? 0 : 40
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textQuiet
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Black
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 2
        }

        // ---- one line per reward the match earned; the code builds them (ui/league/RewardRow)
        Flickable {
            id: list
            anchors { top: caption.bottom; topMargin: panel.compact ? 10 : 6; bottom: total.top; bottomMargin: panel.compact ? 12 : 20
                      horizontalCenter: parent.horizontalCenter }
            width: panel.contentWidth
            clip: true
            contentWidth: width
            contentHeight: rows.height
            // A few lines sit in the middle of their room rather than under the score alone.
            topMargin: Math.max(0, (height - contentHeight) / 2)
            contentY: -topMargin
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height
            Column {
                id: rows
                objectName: "content"
                // How many lines the code builds, set before the first: each line is laid out
                // once, at its share of the room.
                property int lines: 1
                readonly property int shared: Math.max(1, lines)
                readonly property real rowHeight: Math.max(panel.compact ? 36 : 58,
                    Math.min(88, (list.height - (shared - 1) * spacing) / shared))
                width: parent.width
                spacing: panel.compact ? 4 : 10
            }
        }

        // ---- the totals: coins and experience with what the boosts add
        Card {
            id: total
            objectName: "total"
            property string uiKind: "Item"
            raised: true
            anchors { bottom: bottom.top; bottomMargin: panel.compact ? 12 : 24; horizontalCenter: parent.horizontalCenter }
            width: panel.contentWidth
            height: panel.compact ? 134 : 176

            Item {
                objectName: "coin"
                anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                width: parent.width / 2
                Icon {
                    id: coinIcon
                    source: "../../icons/coin.svg"
                    width: panel.compact ? 50 : 58
                    height: width
                    anchors { left: parent.left; leftMargin: 22; top: parent.top; topMargin: panel.compact ? 10 : 18 }
                }
                Label {
                    objectName: "Text"
                    text: "0"
                    anchors { left: coinIcon.right; leftMargin: 12; right: parent.right; rightMargin: 12
                              verticalCenter: coinIcon.verticalCenter }
                    height: 58
                    color: Theme.coins
                    font.pixelSize: Theme.sizeTitle
                    font.weight: Font.Black
                }
                Extra {
                    objectName: "extra"
                    picture: "../../items/coinBoost100.svg"
                    captionKey: "agentBoost"
                    beside: adBtn
                    tint: Theme.coins
                    anchors { left: parent.left; leftMargin: 18; bottom: parent.bottom; bottomMargin: panel.compact ? 10 : 16 }
                }
                // The reward video: watch it for more coins.
                Pressable {
                    id: adBtn
                    objectName: "adBtn"
                    width: 118
                    height: 56
                    radius: 28
                    anchors { right: parent.right; rightMargin: 14; bottom: parent.bottom; bottomMargin: panel.compact ? 10 : 16 }
                    Rectangle {
                        anchors.fill: parent
                        radius: parent.radius
                        color: Theme.lost
                        border.width: 2
                        border.color: Qt.rgba(1, 1, 1, 0.35)
                    }
                    Icon {
                        id: videoIcon
                        source: "../../rewards/video.svg"
                        width: 38
                        height: 38
                        anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                    }
                    Label {
                        anchors { left: videoIcon.right; leftMargin: 4; right: parent.right; rightMargin: 10 }
                        height: parent.height
                        text: "+100"
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: Theme.sizeSmall
                        font.weight: Font.Black
                    }
                }
            }
            Rectangle {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: parent.bottom; margins: 18 }
                width: 2
                color: Qt.rgba(1, 1, 1, 0.08)
            }
            Item {
                objectName: "expBar"
                anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                width: parent.width / 2
                Rectangle {
                    id: expTag
                    width: 70
                    height: 44
                    radius: 12
                    color: Qt.rgba(0.18, 0.84, 0.45, 0.18)
                    border.width: 2
                    border.color: Theme.action
                    anchors { left: parent.left; leftMargin: 26; top: parent.top; topMargin: panel.compact ? 13 : 25 }
                    Label {
                        objectName: "expTag"
                        textKey: "rewardExp"
                        text: "EXP"
                        anchors.fill: parent
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.action
                        font.pixelSize: Theme.sizeTiny
                        font.weight: Font.Black
                    }
                }
                Label {
                    objectName: "Text"
                    text: "0"
                    anchors { left: expTag.right; leftMargin: 12; right: energy.left; rightMargin: 6
                              verticalCenter: expTag.verticalCenter }
                    height: 58
                    color: Theme.action
                    font.pixelSize: Theme.sizeTitle
                    font.weight: Font.Black
                }
                // A boost gave an energy point back with this match.
                Item {
                    id: energy
                    objectName: "energy"
                    property string uiKind: "Item"
                    width: 64
                    height: 58
                    opacity: 0
                    anchors { right: parent.right; rightMargin: 14; verticalCenter: expTag.verticalCenter }
                    Icon {
                        source: "../../icons/energy.svg"
                        width: 40
                        height: 40
                        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    }
                    Label {
                        text: "+1"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        color: Theme.energy
                        font.pixelSize: Theme.sizeSmall
                        font.weight: Font.Black
                    }
                }
                Extra {
                    objectName: "extra"
                    picture: "../../items/expBoost200.svg"
                    captionKey: "coachBoost"
                    tint: Theme.action
                    anchors { left: parent.left; leftMargin: 18; bottom: parent.bottom; bottomMargin: panel.compact ? 10 : 16 }
                }
            }
        }

        Item {
            id: bottom
            objectName: "bottom"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: Theme.buttonHeight + (panel.compact ? 30 : 56)
            PrimaryButton {
                objectName: "closeBtn"
                textKey: "ok"
                text: "OK"
                width: panel.contentWidth - 120
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
            }
        }
    }

    // One side of the score: the crest over the club's name.
    component Side: Item {
        width: 190
        height: parent.height
        Icon {
            id: crest
            objectName: "crest"
            width: panel.compact ? 72 : 118
            height: width
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 62 }
            fillMode: Image.PreserveAspectFit
        }
        Label {
            objectName: "name"
            textFormat: Text.PlainText
            anchors { left: parent.left; right: parent.right; top: crest.bottom
                      topMargin: panel.compact ? 0 : 6; leftMargin: 10; rightMargin: 10 }
            height: panel.compact ? 28 : 36
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Black
        }
    }

    // What a boost adds: its picture, which boost it is and "+N", greyed when it adds nothing.
    // It takes the room its half of the totals leaves beside the video button.
    component Extra: Pressable {
        id: extra
        property string picture: ""
        property color tint: Theme.coins
        property alias captionKey: caption.textKey
        property Item beside: null
        width: parent.width - 18 - (beside && beside.visible ? parent.width - beside.x + 10 : 14)
        height: panel.compact ? 50 : 56
        radius: height / 2
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Qt.rgba(0, 0, 0, 0.3)
            border.width: 2
            border.color: Qt.rgba(extra.tint.r, extra.tint.g, extra.tint.b, 0.5)
        }
        Icon {
            id: extraIcon
            source: extra.picture
            width: extra.height - 10
            height: width
            anchors { left: parent.left; leftMargin: 6; verticalCenter: parent.verticalCenter }
        }
        Label {
            id: caption
            objectName: "caption"
            anchors { left: extraIcon.right; leftMargin: 8; right: extraTxt.left; rightMargin: 8
                      verticalCenter: parent.verticalCenter }
            height: parent.height
            color: Theme.textQuiet
            font.pixelSize: Theme.sizeTiny - 2
            font.weight: Font.Bold
        }
        Label {
            id: extraTxt
            objectName: "Text"
            text: "+0"
            anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            width: Math.max(36, implicitWidth)
            height: parent.height
            horizontalAlignment: Text.AlignRight
            color: extra.tint
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Black
            fontSizeMode: Text.FixedSize
        }
    }
}
