// The player's match under the floodlights: a televised scoreboard (both crests and names, the
// big score, the clock and the speed button), the aggregate of a two-leg tie, the commentary
// feed growing below it, and between the parts of the match the continue panel with the
// highlights button within reach of the thumb.
import QtQuick
import "../controls"
import "../theme"

Item {
    id: root
    objectName: "MatchSimulateView"
    anchors.fill: parent

    MouseArea {
        anchors.fill: parent  // the screens below take no taps
    }

    // One side of the scoreboard: crest and name on the outside, the goals towards the middle.
    component Side: Item {
        id: side
        property bool home: true
        property bool compact: false
        readonly property real column: 210
        width: parent ? parent.width / 2 : 330
        height: parent ? parent.height : 330

        Item {
            x: side.home ? 0 : side.width - side.column
            width: side.column
            height: parent.height
            Rectangle {
                id: crestRing
                anchors { top: parent.top; topMargin: side.compact ? 20 : 30
                          horizontalCenter: parent.horizontalCenter }
                width: side.compact ? 124 : 150
                height: width
                radius: width / 2
                color: Qt.rgba(0, 0, 0, 0.22)
                border.width: 4
                border.color: side.home ? "#35C8FF" : "#FF9F43"
                Icon {
                    objectName: "crest"
                    anchors.fill: parent
                    anchors.margins: 14
                    fillMode: Image.PreserveAspectFit
                }
            }
            Label {
                objectName: "nameTxt"
                textFormat: Text.PlainText
                anchors { top: crestRing.bottom; topMargin: side.compact ? 4 : 10; left: parent.left
                          right: parent.right; leftMargin: 10; rightMargin: 10 }
                height: side.compact ? 58 : 64
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.Bold
            }
        }
        Label {
            objectName: "scoreTxt"
            text: "0"
            x: side.home ? side.column : 0
            y: side.compact ? 28 : 44
            width: side.width - side.column
            height: side.compact ? 112 : 120
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 112
            font.weight: Font.Black
            fontSizeMode: Text.Fit
        }
    }


    Item {
        id: panel
        objectName: "Panel"
        anchors.fill: parent
        readonly property bool compact: height < 1150
        readonly property int contentWidth: 660
        // The career's top bar stays over the match: the scoreboard starts below it.
        readonly property int topBar: 116

        // The pitch at night, seen from the stand: its alpha is the one the screen fades in to.
        Item {
            id: maskBg
            objectName: "maskBg"
            property string uiKind: "Image"
            property color color: Qt.rgba(1, 1, 1, 0.92)
            anchors.fill: parent
            opacity: color.a

            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#0A1830" }
                    GradientStop { position: 0.34; color: "#0D2A3A" }
                    GradientStop { position: 1.0; color: "#0E3A2C" }
                }
            }
            Column {
                anchors.fill: parent
                Repeater {
                    model: 14
                    Rectangle {
                        width: maskBg.width
                        height: maskBg.height / 14
                        color: index % 2 ? Qt.rgba(0.55, 1, 0.7, 0.025) : "transparent"
                    }
                }
            }
            // Halfway line and centre circle, faint.
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 3
                color: Qt.rgba(1, 1, 1, 0.05)
            }
            Rectangle {
                anchors.centerIn: parent
                width: 300
                height: 300
                radius: 150
                color: "transparent"
                border.width: 3
                border.color: Qt.rgba(1, 1, 1, 0.05)
            }
            // Two floodlight cones from the top corners.
            Repeater {
                model: 2
                Rectangle {
                    x: index === 0 ? -180 : maskBg.width - 180
                    y: -260
                    width: 360
                    height: 640
                    radius: 180
                    rotation: index === 0 ? -28 : 28
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: Qt.rgba(0.75, 0.88, 1, 0.16) }
                        GradientStop { position: 1.0; color: Qt.rgba(0.75, 0.88, 1, 0) }
                    }
                }
            }
        }


        // ---- the scoreboard
        Item {
            id: scoreboard
            objectName: "top"
            anchors { top: parent.top; topMargin: panel.topBar + (panel.compact ? 6 : 20)
                      horizontalCenter: parent.horizontalCenter }
            width: panel.contentWidth
            height: board.y + board.height

            Label {
                id: title
                objectName: "Text"
                textFormat: Text.PlainText
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 44
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.Black
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 1.5
            }

            Rectangle {
                id: board
                anchors { left: parent.left; right: parent.right; top: title.bottom; topMargin: 6 }
                height: panel.compact ? 268 : 330
                radius: Theme.radiusCard + 4
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#21466F" }
                    GradientStop { position: 1.0; color: "#132C4B" }
                }
                border.width: 2
                border.color: Qt.rgba(1, 1, 1, 0.10)
                // The lit top edge of a stadium board.
                Rectangle {
                    anchors { left: parent.left; right: parent.right; top: parent.top
                              leftMargin: parent.radius; rightMargin: parent.radius; topMargin: 6 }
                    height: 3
                    radius: 2
                    color: Qt.rgba(1, 1, 1, 0.30)
                }

                Side {
                    objectName: "team1Icon"
                    anchors.left: parent.left
                    home: true
                    compact: panel.compact
                }
                Side {
                    objectName: "team2Icon"
                    anchors.right: parent.right
                    home: false
                    compact: panel.compact
                }
                // The dash between the goals.
                Rectangle {
                    x: (board.width - width) / 2
                    y: (panel.compact ? 28 : 44) + 56
                    width: 26
                    height: 8
                    radius: 4
                    color: Theme.textQuiet
                }

                // The clock and the speed button under the score.
                Item {
                    objectName: "timeInfo"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom
                              bottomMargin: panel.compact ? 36 : 60 }
                    width: clock.width + 12 + acc.width
                    height: Theme.minTarget

                    Rectangle {
                        id: clock
                        anchors.verticalCenter: parent.verticalCenter
                        width: 150
                        height: 64
                        radius: 14
                        color: "#06142A"
                        border.width: 2
                        border.color: Qt.rgba(0.18, 0.84, 0.45, 0.55)
                        Label {
                            objectName: "timeTxt"
                            anchors.fill: parent
                            horizontalAlignment: Text.AlignHCenter
                            color: Theme.action
                            font.pixelSize: Theme.sizeHeading
                            font.weight: Font.Black
                        }
                    }
                    Pressable {
                        id: acc
                        objectName: "accBtn"
                        anchors { left: clock.right; leftMargin: 12; verticalCenter: parent.verticalCenter }
                        width: Theme.minTarget
                        height: Theme.minTarget
                        radius: width / 2
                        Rectangle {
                            anchors.fill: parent
                            radius: width / 2
                            color: Theme.cardRaised
                            border.width: 3
                            border.color: Qt.rgba(1, 1, 1, 0.22)
                        }
                        Icon {
                            objectName: "icon"
                            source: "../../icons/speed2.svg"
                            anchors.centerIn: parent
                            width: 52
                            height: 52
                        }
                    }
                }
            }
        }

        // ---- the aggregate of a two-leg tie
        Rectangle {
            id: totalScore
            objectName: "totalScore"
            anchors { top: scoreboard.bottom; topMargin: -22; horizontalCenter: parent.horizontalCenter }
            width: aggRow.width + 48
            height: 48
            radius: 24
            color: "#0B1B33"
            border.width: 2
            border.color: Theme.coins
            Row {
                id: aggRow
                anchors.centerIn: parent
                spacing: 12
                Label {
                    textKey: "aggregate"
                    text: "Agg."
                    color: Theme.coins
                    font.pixelSize: Theme.sizeTiny
                    font.weight: Font.Black
                    font.capitalization: Font.AllUppercase
                    fontSizeMode: Text.FixedSize
                    height: 48
                }
                Label {
                    objectName: "t1"
                    text: "0"
                    font.pixelSize: Theme.sizeSmall
                    font.weight: Font.Black
                    fontSizeMode: Text.FixedSize
                    height: 48
                }
                Label {
                    text: "-"
                    font.pixelSize: Theme.sizeSmall
                    font.weight: Font.Black
                    fontSizeMode: Text.FixedSize
                    height: 48
                }
                Label {
                    objectName: "t2"
                    text: "0"
                    font.pixelSize: Theme.sizeSmall
                    font.weight: Font.Black
                    fontSizeMode: Text.FixedSize
                    height: 48
                }
            }
        }

        // ---- development buttons: the game builds their strip (ui/debug/MatchDebugStrip) in
        // here only in development runs
        Item {
            id: debugSkip
            objectName: "debugSkip"
            visible: false
            anchors { top: scoreboard.bottom; topMargin: 38; horizontalCenter: parent.horizontalCenter }
            width: panel.contentWidth
            height: 72
        }

        // ---- the commentary feed: rows come in at the bottom
        Item {
            objectName: "mask"
            anchors { top: debugSkip.visible ? debugSkip.bottom : scoreboard.bottom
                      topMargin: debugSkip.visible ? 12 : 40; horizontalCenter: parent.horizontalCenter
                      bottom: cont.visible ? bottomArea.top : parent.bottom
                      bottomMargin: cont.visible ? 12 : Theme.margin }
            width: panel.contentWidth

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusCard
                color: Qt.rgba(0.04, 0.10, 0.2, 0.82)
                border.width: 2
                border.color: Qt.rgba(1, 1, 1, 0.06)
            }
            // Before the first row the feed is the pitch at kick-off: its heading, the halfway
            // line and the ball on the centre spot over the line the feed waits with. The
            // kick-off's row replaces it.
            Item {
                id: waiting
                anchors.fill: parent
                visible: feed.content.height <= 0
                readonly property real spot: height / 2 - (panel.compact ? 86 : 110)
                readonly property real ring: panel.compact ? 132 : 168

                Rectangle {
                    x: 24
                    y: waiting.spot - height / 2
                    width: parent.width - 48
                    height: 3
                    color: Qt.rgba(1, 1, 1, 0.10)
                }
                Rectangle {
                    id: circle
                    x: (parent.width - width) / 2
                    y: waiting.spot - height / 2
                    width: waiting.ring
                    height: width
                    radius: width / 2
                    color: "#0B2238"
                    border.width: 3
                    border.color: Qt.rgba(1, 1, 1, 0.16)
                    Icon {
                        id: ball
                        source: "../../icons/ball.svg"
                        anchors.centerIn: parent
                        width: parent.width * 0.42
                        height: width
                        SequentialAnimation on scale {
                            running: waiting.visible
                            loops: Animation.Infinite
                            NumberAnimation { from: 1; to: 1.12; duration: 600; easing.type: Easing.InOutSine }
                            NumberAnimation { from: 1.12; to: 1; duration: 600; easing.type: Easing.InOutSine }
                        }
                    }
                }
                Label {
                    objectName: "feedTitle"
                    textKey: "matchFeedTitle"
                    text: "Live commentary"
                    anchors { left: parent.left; right: parent.right; bottom: circle.top
                              bottomMargin: panel.compact ? 14 : 24 }
                    height: 40
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.action
                    font.pixelSize: Theme.sizeSmall
                    font.weight: Font.Black
                    font.capitalization: Font.AllUppercase
                    font.letterSpacing: 2
                }
            }
            ScrollList {
                id: feed
                objectName: "list"
                anchors.fill: parent
                anchors.margins: 12
                spacing: 10
                boundsBehavior: Flickable.StopAtBounds
            }
        }

        // ---- between the parts of the match
        Item {
            id: bottomArea
            objectName: "bottom"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: panel.contentWidth
            height: cont.height + Theme.margin

            Rectangle {
                id: cont
                objectName: "continue"
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 146
                radius: Theme.radiusCard
                color: Theme.cardRaised
                border.width: 2
                border.color: Qt.rgba(1, 1, 1, 0.10)

                Pressable {
                    id: highLights
                    objectName: "highLightBtn"
                    anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
                    width: 230
                    height: Theme.buttonHeight - 8
                    Rectangle {
                        anchors.fill: parent
                        radius: parent.radius
                        color: Theme.card
                        border.width: 3
                        border.color: Qt.rgba(1, 1, 1, 0.22)
                    }
                    Icon {
                        id: replayIcon
                        source: "../../icons/replay.svg"
                        anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
                        width: 34
                        height: 34
                    }
                    Label {
                        objectName: "Text"
                        textKey: "highLights"
                        text: "Highlights"
                        anchors { left: replayIcon.right; leftMargin: 12; right: parent.right; rightMargin: 16
                                  top: parent.top; bottom: parent.bottom }
                        font.pixelSize: Theme.sizeSmall
                        font.weight: Font.Bold
                        font.capitalization: Font.AllUppercase
                    }
                }
                PrimaryButton {
                    id: continueBtn
                    objectName: "continueBtn"
                    property bool animated: true
                    anchors { left: highLights.visible ? highLights.right : parent.left
                              leftMargin: 20; right: parent.right; rightMargin: 20
                              verticalCenter: parent.verticalCenter }

                    // A ring of light around the button; it breathes until the match is over.
                    Item {
                        id: glow
                        objectName: "Image"
                        property string uiKind: "Image"
                        property color color: Qt.rgba(1, 1, 1, 0.9)
                        property real breath: 0.5
                        anchors.fill: parent
                        anchors.margins: -7
                        Rectangle {
                            anchors.fill: parent
                            radius: continueBtn.radius + 7
                            color: "transparent"
                            border.width: 4
                            border.color: glow.color
                            opacity: continueBtn.animated ? glow.breath : 1
                        }
                        SequentialAnimation on breath {
                            running: continueBtn.animated && cont.visible
                            loops: Animation.Infinite
                            NumberAnimation { from: 0.15; to: 0.9; duration: 650; easing.type: Easing.InOutSine }
                            NumberAnimation { from: 0.9; to: 0.15; duration: 650; easing.type: Easing.InOutSine }
                        }
                    }
                }
            }
        }
    }
}
