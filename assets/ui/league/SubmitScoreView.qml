// The career scores: the career's goals, assists and market value as three scoreboard rows,
// each a way to its leaderboard, and the achievements button at the thumb. A loading card
// covers the rows while a score is on its way.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "SubmitScoreView"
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

        Item {
            id: top
            objectName: "top"
            anchors { top: parent.top; topMargin: 124; left: parent.left; right: parent.right }
            height: Theme.minTarget
            IconButton {
                objectName: "closeBtn"
                icon: "back"
                anchors { left: parent.left; leftMargin: Theme.margin - 8; verticalCenter: parent.verticalCenter }
            }
            Title {
                objectName: "title"
                textKey: "careerScores"
                text: "Career scores"
                anchors { left: parent.left; right: parent.right; leftMargin: Theme.margin + Theme.minTarget + 8
                          rightMargin: Theme.margin + Theme.minTarget + 8; verticalCenter: parent.verticalCenter }
                height: 60
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeHeading
            }
        }
        Label {
            id: hint
            objectName: "hint"
            textKey: "careerScoresHint"
            text: "Tap a total to post it and see where you stand."
            anchors { top: top.bottom; topMargin: panel.compact ? 16 : 32; left: parent.left; right: parent.right
                      leftMargin: Theme.margin + 8; rightMargin: Theme.margin + 8 }
            height: 80
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            fontSizeMode: Text.Fit
            color: Theme.textQuiet
        }

        Column {
            id: rows
            objectName: "rows"
            anchors { top: hint.bottom; topMargin: panel.compact ? 16 : 40; horizontalCenter: parent.horizontalCenter }
            width: 656
            spacing: panel.compact ? 16 : 24
            ScoreRow { objectName: "goalBtn"; valueName: "goalTxt"; picture: "goal"; key: "boardGoals"; tint: Theme.action }
            ScoreRow { objectName: "assistBtn"; valueName: "assistTxt"; picture: "assist"; key: "boardAssists"; tint: Theme.energy }
            ScoreRow { objectName: "valueBtn"; valueName: "valueTxt"; picture: "coin"; key: "boardValue"; tint: Theme.coins }
        }

        PrimaryButton {
            objectName: "achievementBtn"
            textKey: "gplay"
            text: "Achievements"
            width: 500
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom
                      bottomMargin: panel.compact ? 48 : 96 }
        }

        Rectangle {
            objectName: "loading"
            property string uiKind: "Item"
            anchors.centerIn: rows
            width: 400
            height: 120
            radius: Theme.radiusCard
            color: Theme.cardRaised
            border.width: 2
            border.color: Theme.cardLine
            Label {
                objectName: "Text"
                textKey: "loading"
                text: "Loading..."
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textQuiet
                font.weight: Font.Bold
            }
        }
    }

    // One total on a raised card: its picture, what it counts, the figure, and the way on.
    component ScoreRow: Pressable {
        id: row
        property string picture
        property alias key: caption.textKey
        property alias valueName: figure.objectName
        property color tint: Theme.text
        width: parent.width
        height: 136
        radius: Theme.radiusCard
        Rectangle {
            anchors.fill: parent
            radius: row.radius
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.cardRaised }
                GradientStop { position: 1; color: Theme.card }
            }
            border.width: 2
            border.color: Qt.rgba(1, 1, 1, 0.08)
        }
        Rectangle {
            id: badge
            anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
            width: 88
            height: 88
            radius: 44
            color: Qt.rgba(row.tint.r, row.tint.g, row.tint.b, 0.16)
            border.width: 2
            border.color: row.tint
            Icon {
                anchors.centerIn: parent
                source: "../../icons/" + row.picture + ".svg"
                width: 48
                height: 48
                color: row.tint
            }
        }
        Label {
            id: caption
            objectName: "caption"
            anchors { left: badge.right; leftMargin: 24; right: chevron.left; rightMargin: 12; top: parent.top; topMargin: 18 }
            height: 36
            color: Theme.textQuiet
            font.weight: Font.Bold
            font.pixelSize: Theme.sizeSmall
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 1
        }
        Label {
            id: figure
            textFormat: Text.PlainText
            anchors { left: badge.right; leftMargin: 24; right: chevron.left; rightMargin: 12; bottom: parent.bottom; bottomMargin: 14 }
            height: 64
            font.pixelSize: Theme.sizeHeading + 6
            font.weight: Font.Black
            color: Theme.text
        }
        Icon {
            id: chevron
            source: "../../icons/chevron.svg"
            rotation: -90  // points on, to the board
            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
            width: 36
            height: 36
            color: Theme.textQuiet
        }
    }
}
