// One commentary row of the match feed. Home moves lean left with the home side's kit and
// minute, away moves lean right; shots glow red, goals burst in the scoring side's colour (the
// home side's blue, the away side's orange) with a gold rim, and kick-off and whistles sit
// centred on the pitch green. The boost badges stand at the far end of the row.
import QtQuick
import "../controls"
import "../theme"

Item {
    id: root
    objectName: "MatchEventRender"

    // A round boost badge; its colour's alpha fades it, its "eff" copy bursts outwards.
    component Badge: Item {
        id: badge
        property string uiKind: "Image"
        property color color: "white"
        property string icon: "shield"
        property color tint: "white"
        visible: false
        width: 52
        height: 52
        opacity: color.a
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: badge.tint
            Icon {
                source: "../../icons/" + badge.icon + ".svg"
                anchors.centerIn: parent
                width: 32
                height: 32
                color: "#0B1B33"
            }
        }
        Icon {
            objectName: "eff"
            anchors.centerIn: parent
            width: 52
            height: 52
            source: "../../icons/" + badge.icon + ".svg"
            color: Qt.rgba(1, 1, 1, 0)
        }
    }

    // Set by the row: which side attacks, and which background it wears.
    property bool homeSide: true
    readonly property color homeColor: "#35C8FF"
    readonly property color awayColor: "#FF9F43"
    width: parent ? parent.width : 636
    height: Math.max(96, desc.implicitHeight + 36, goal.implicitHeight + 36)

    Item {
        id: panel
        objectName: "Panel"
        width: root.width
        height: root.height

        Item {
            id: back
            objectName: "backImg"
            property string uiKind: "Image"
            property string style: "homeEvent"
            readonly property bool green: style === "green"
            readonly property bool shot: style === "homeShot" || style === "awayShot"
            readonly property bool goal: style === "homeGoal" || style === "awayGoal"
            readonly property bool homeLook: style.indexOf("home") === 0
            anchors.fill: parent

            Rectangle {
                anchors.fill: parent
                radius: 16
                color: back.green ? "#17583C" : back.shot ? "#3A1F33" : Theme.card
                gradient: back.goal ? goalFill : null
                border.width: back.goal || back.green ? 2 : 0
                border.color: back.goal ? Qt.rgba(1, 0.85, 0.3, 0.9) : Qt.rgba(0.6, 1, 0.75, 0.35)
            }
            // A goal burns in the scoring side's colour, brightest at its own edge, so the
            // player's goals and the opponent's never look alike.
            Gradient {
                id: goalFill
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: back.homeLook ? "#1F86C2" : "#5A2C0E" }
                GradientStop { position: 1.0; color: back.homeLook ? "#0E3556" : "#C9691F" }
            }
            // The attacking side's colour at its edge.
            Rectangle {
                visible: !back.green
                x: back.homeLook ? 0 : parent.width - width
                width: 8
                height: parent.height
                radius: 4
                color: back.goal ? Theme.coins : back.shot ? Theme.lost
                       : back.homeLook ? root.homeColor : root.awayColor
            }
        }
        // The glow of a shot, faded in by the row.
        Rectangle {
            objectName: "bg"
            anchors.fill: parent
            radius: 16
            opacity: 0
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: root.homeSide ? Qt.rgba(1, 0.35, 0.37, 0.38) : "transparent" }
                GradientStop { position: 1.0; color: root.homeSide ? "transparent" : Qt.rgba(1, 0.35, 0.37, 0.38) }
            }
        }
        // What a goal row flashes with.
        Rectangle {
            objectName: "flash"
            property string uiKind: "Image"
            anchors.fill: parent
            radius: 16
            color: "transparent"
        }

        Icon {
            id: icon1
            objectName: "team1Icon"
            anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter
                      verticalCenterOffset: -10 }
            width: 56
            height: 56
        }
        Label {
            objectName: "time1Txt"
            anchors { horizontalCenter: icon1.horizontalCenter; top: icon1.bottom }
            width: 72
            height: 26
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textQuiet
            font.pixelSize: Theme.sizeTiny
            font.weight: Font.Black
        }
        Icon {
            id: icon2
            objectName: "team2Icon"
            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter
                      verticalCenterOffset: -10 }
            width: 56
            height: 56
        }
        Label {
            objectName: "time2Txt"
            anchors { horizontalCenter: icon2.horizontalCenter; top: icon2.bottom }
            width: 72
            height: 26
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textQuiet
            font.pixelSize: Theme.sizeTiny
            font.weight: Font.Black
        }

        Item {
            id: words
            anchors { top: parent.top; bottom: parent.bottom
                      left: parent.left; leftMargin: back.green ? 28 : root.homeSide ? 100 : 28 + badges.width
                      right: parent.right; rightMargin: back.green ? 28 : root.homeSide ? 28 + badges.width : 100 }
            readonly property int align: back.green ? Text.AlignHCenter
                                         : root.homeSide ? Text.AlignLeft : Text.AlignRight
            Label {
                id: desc
                objectName: "descTxt"
                textFormat: Text.PlainText
                anchors.fill: parent
                horizontalAlignment: words.align
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                fontSizeMode: Text.FixedSize
                font.pixelSize: Theme.sizeSmall
                font.weight: back.green ? Font.Bold : Font.Medium
            }
            Label {
                id: goal
                objectName: "goalTxt"
                textFormat: Text.PlainText
                anchors.fill: parent
                horizontalAlignment: words.align
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                fontSizeMode: Text.FixedSize
                font.pixelSize: Theme.sizeBody
                font.weight: Font.Black
            }
        }
        Label {
            objectName: "nameTxt"
            visible: false
        }

        // The boost badges: a shield when the defence shoes stopped a shot, a boot when the
        // attack shoes made a chance. Each bursts with its "eff" ring as it appears.
        Row {
            id: badges
            anchors { verticalCenter: parent.verticalCenter
                      right: root.homeSide ? parent.right : undefined
                      left: root.homeSide ? undefined : parent.left
                      rightMargin: 18; leftMargin: 18 }
            spacing: 8
            Badge {
                objectName: "sheild"
                icon: "shield"
                tint: "#35C8FF"
            }
            Badge {
                objectName: "attack"
                icon: "boot"
                tint: "#FFC531"
            }
        }
    }
}
