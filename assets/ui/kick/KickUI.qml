// The kick scene's controls over the 3D view. Nothing here takes a tap: the drag and the tap
// on the enlarged ball are read from the pointer itself. Edge warnings glow while a drag is
// near an edge; a hint or a short lesson follows a cancelled drag; the distance label stands
// over a long shot; the result banners, the confetti and the crowd come with the result.
import QtQuick
import "../controls"
import "../theme"

Item {
    id: root
    objectName: "KickUI"
    anchors.fill: parent
    z: 10

    // ---- edge warnings: a red glow along the edge the finger is too close to
    component EdgeGlow: Rectangle {
        property bool vertical: true
        property bool flip: false
        visible: false
        width: vertical ? 56 : root.width
        height: vertical ? root.height : 56
        gradient: Gradient {
            orientation: vertical ? Gradient.Horizontal : Gradient.Vertical
            GradientStop { position: 0.0; color: flip ? "#00FF5A5F" : "#CCFF5A5F" }
            GradientStop { position: 1.0; color: flip ? "#CCFF5A5F" : "#00FF5A5F" }
        }
    }
    EdgeGlow { objectName: "leftHint"; anchors.left: parent.left }
    EdgeGlow { objectName: "rightHint"; anchors.right: parent.right; flip: true }
    EdgeGlow { objectName: "topHint"; anchors.top: parent.top; vertical: false }
    EdgeGlow { objectName: "downHint"; anchors.bottom: parent.bottom; vertical: false; flip: true }

    // ---- how far the ball lies from the goal
    Label {
        objectName: "disTxt"
        // Beside the goal, clear of the keeper and of the aiming line. Where an introductory
        // level's card rises over it, it stands in the other corner, level with the lives.
        readonly property bool underCard: ballCard !== null && ballCard.visible
                                          && ballCard.y < parent.height * 0.2 + height
        x: underCard ? parent.width - width - Theme.margin : Theme.margin
        y: underCard ? lives.y : parent.height * 0.2
        font.pixelSize: Theme.sizeTitle
        font.weight: Font.Black
        style: Text.Outline
        styleColor: "#990B1B33"
        text: ""
    }

    // ---- the wind: an arrow turned to its heading round a fan that spins with its strength
    Rectangle {
        objectName: "windPanel"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: parent.height * 0.16
        width: 132
        height: 132
        radius: 66
        color: Qt.rgba(0.04, 0.09, 0.17, 0.7)
        border.width: 2
        border.color: Qt.rgba(1, 1, 1, 0.2)
        Icon {
            objectName: "arrow"
            anchors.centerIn: parent
            width: 120
            height: 120
            source: Qt.resolvedUrl("../../kick/windArrow.svg")
        }
        Icon {
            objectName: "fan"
            anchors.centerIn: parent
            width: 64
            height: 64
            source: Qt.resolvedUrl("../../kick/windFan.svg")
        }
    }

    // ---- challenge mode: the page's five levels as dots, the level played ringed
    Item {
        objectName: "challengeProgress"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.margin
        width: 5 * 44 + 4 * Theme.gap
        height: 44 + Theme.gap + levelLabel.implicitHeight
        Row {
            id: dotRow
            spacing: Theme.gap
            Repeater {
                model: 5
                Rectangle {
                    objectName: "dot" + (index + 1)
                    width: 44; height: 44; radius: 22
                    color: "white"
                    border.width: 3; border.color: Qt.rgba(0.04, 0.09, 0.17, 0.6)
                }
            }
        }
        Rectangle {
            objectName: "frameEffect"
            width: 60; height: 60; radius: 30; x: -8; y: -8
            color: "transparent"
            border.width: 4; border.color: Theme.coins
        }
        Rectangle {
            objectName: "DotEffect"
            width: 60; height: 60; radius: 30; x: -8; y: -8
            color: "white"; opacity: 0.85
            border.width: 4; border.color: "white"
        }
        Label {
            id: levelLabel
            objectName: "levelTxt"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 44 + Theme.gap
            font.pixelSize: Theme.sizeHeading
            font.weight: Font.Black
            style: Text.Outline
            styleColor: "#990B1B33"
            text: ""
        }
    }

    // ---- challenge mode: the lives left as balls; a lost one bursts away
    Item {
        id: lives
        objectName: "lifePanel"
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        // Below the pause button in the corner (ui/kick/PauseBtn), also on a short window.
        y: Math.max(parent.height * 0.12, Theme.margin + Theme.minTarget + Theme.gap)
        width: 5 * 48 + 4 * 8
        height: 48
        Row {
            spacing: 8
            Repeater {
                model: 5
                Icon {
                    objectName: "ball" + (index + 1)
                    width: 48; height: 48
                    source: Qt.resolvedUrl("../../kick/bigBall.svg")
                }
            }
        }
        Item {
            objectName: "Panel"
            anchors.fill: parent
            Repeater {
                model: 5
                Icon {
                    id: burst
                    objectName: "ballAni" + (index + 1)
                    x: index * 56; width: 48; height: 48
                    visible: false
                    source: Qt.resolvedUrl("../../kick/bigBall.svg")
                    onVisibleChanged: if (visible) pop.restart()
                    ParallelAnimation {
                        id: pop
                        NumberAnimation { target: burst; property: "scale"; from: 1; to: 1.8; duration: 450 }
                        NumberAnimation { target: burst; property: "opacity"; from: 1; to: 0; duration: 450 }
                    }
                }
            }
        }
    }

    // ---- after a cancelled drag
    Rectangle {
        objectName: "cancelHint"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -parent.height * 0.12
        width: hintText.implicitWidth + 80
        height: 88
        radius: 44
        color: Qt.rgba(0.04, 0.09, 0.17, 0.9)
        border.width: 2
        border.color: Qt.rgba(1, 0.35, 0.37, 0.6)
        Label {
            id: hintText
            objectName: "text"
            anchors.centerIn: parent
            font.pixelSize: Theme.sizeHeading
            font.weight: Font.Bold
            color: Theme.lost
        }
    }
    Card {
        objectName: "cancelTuto"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -parent.height * 0.1
        width: Math.min(parent.width - 2 * Theme.margin, 620)
        height: tutoColumn.implicitHeight + 2 * Theme.margin
        Column {
            id: tutoColumn
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap
            // A drag drawn from the ball away from the goal, stopping short of the edge.
            Item {
                width: parent.width
                height: 150
                Rectangle {
                    x: parent.width * 0.5 - 14; y: 12; width: 28; height: 28; radius: 14
                    color: "white"
                }
                Rectangle {
                    x: parent.width * 0.5 - 4; y: 40; width: 8; height: 70; radius: 4
                    color: Theme.won
                }
                Rectangle {
                    x: parent.width * 0.5 - 22; y: 104; width: 44; height: 44; radius: 22
                    color: "transparent"; border.width: 5; border.color: Theme.coins
                }
                Rectangle {
                    anchors.right: parent.right; anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: 18; radius: 9
                    color: "#66FF5A5F"
                }
            }
            Label {
                objectName: "text"
                width: parent.width
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideNone
                fontSizeMode: Text.FixedSize
                font.pixelSize: Theme.sizeBody
            }
        }
    }

    // ---- result banners: a ribbon with a title, rising in
    component Banner: Item {
        property color ribbonColor: Theme.won
        property string picture: "goal"
        anchors.fill: parent
        Item {
            objectName: "panel"
            anchors.centerIn: parent
            // Above the middle, below the wind dial even on a wide window.
            anchors.verticalCenterOffset: -parent.height * 0.1
            width: parent.width
            height: 240
            Icon {
                objectName: "ribbon"
                anchors.centerIn: parent
                width: parent.width
                height: parent.height
                source: Qt.resolvedUrl("../../kick/banner_" + picture + ".svg")
            }
            Label {
                objectName: "title"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -6
                // Between the ribbon's stars, which stand at a fifth of its width from each end.
                width: parent.width * 0.56
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeDisplay
                // The longest titles shrink on a narrow window rather than lose their end.
                minimumPixelSize: Math.round(font.pixelSize * 0.5)
                font.weight: Font.Black
                font.letterSpacing: 2
                style: Text.Outline
                styleColor: "#660B1B33"
            }
        }
    }
    Banner { objectName: "goalBanner"; picture: "goal" }
    Banner { objectName: "loseBanner"; picture: "lost" }
    Banner { objectName: "passBanner"; picture: "pass" }
    Banner { objectName: "dribbleBanner"; picture: "dribble" }

    // ---- goal confetti, falling from just above the top edge
    Item {
        objectName: "winParticle"
        anchors.fill: parent
        Item {
            id: confetti
            objectName: "particle"
            anchors.fill: parent
            visible: false
            function restart() { rain.restart() }
            property real progress: 0
            NumberAnimation on progress {
                id: rain
                running: false
                from: 0; to: 1; duration: 3200
            }
            Repeater {
                model: 48
                Icon {
                    readonly property real seed: (index * 7919 % 997) / 997
                    readonly property real drift: ((index * 104729) % 613) / 613 - 0.5
                    width: 26 + 18 * seed
                    height: width
                    x: root.width * ((index * 0.618034) % 1) + drift * 120 * confetti.progress
                    y: -80 + (root.height + 160) * Math.min(1, confetti.progress * (1.1 + seed))
                    rotation: 720 * confetti.progress * (seed - 0.4)
                    opacity: 1 - Math.max(0, confetti.progress - 0.75) * 4
                    source: Qt.resolvedUrl("../../kick/confetti" + (index % 4) + ".svg")
                }
            }
        }
    }

    // ---- the stand in front of the camera, cheering
    Icon {
        id: crowd
        objectName: "cheer"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -parent.height * 0.01
        width: parent.width * 1.04
        height: width * 0.36
        source: Qt.resolvedUrl("../../kick/crowd.svg")
        function cheer() { jump.restart() }
        SequentialAnimation {
            id: jump
            loops: 6
            NumberAnimation { target: crowd; property: "scale"; to: 1.04; duration: 160 }
            NumberAnimation { target: crowd; property: "scale"; to: 1.0; duration: 160 }
        }
    }

    // ---- the academy run: goals so far, lives left, and the practice label, in the bottom
    // corners, clear of the goal whichever camera shows it
    component Pill: Rectangle {
        height: 76
        radius: 38
        color: Qt.rgba(0.04, 0.09, 0.17, 0.78)
        border.width: 2
        border.color: Qt.rgba(1, 1, 1, 0.18)
    }
    Item {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors.margins: Theme.margin
        height: 76
        Pill {
            objectName: "arcadeTxt"
            anchors.left: parent.left
            width: Math.max(140, goalsLabel.implicitWidth + 110)
            Icon {
                source: "../../icons/goal.svg"
                width: 48
                height: 48
                x: 18
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                id: goalsLabel
                objectName: "txt"
                x: 78
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.coins
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.Black
                text: ""
            }
        }
        Pill {
            objectName: "arcadeLife"
            anchors.right: parent.right
            width: Math.max(140, livesLabel.implicitWidth + 110)
            Icon {
                source: "../../icons/ball.svg"
                width: 48
                height: 48
                x: 18
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                id: livesLabel
                objectName: "txt"
                x: 78
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.Black
                text: ""
            }
            Label {
                objectName: "lifeAddEffect"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.top
                anchors.bottomMargin: 6
                color: Theme.won
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.Black
                text: "+1"
                visible: false
            }
        }
    }
    // The run's bull's-eye hits: full at four.
    Rectangle {
        objectName: "bullEyeProgress"
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin + 84
        width: 200
        height: 14
        radius: 7
        color: Qt.rgba(0.04, 0.09, 0.17, 0.78)
        border.width: 2
        border.color: Qt.rgba(1, 1, 1, 0.18)
        Rectangle {
            objectName: "bar"
            width: parent.width
            height: parent.height
            radius: parent.radius
            color: Theme.coins
            transformOrigin: Item.Left
        }
    }
    Rectangle {
        objectName: "bullEyeTuto"
        anchors.horizontalCenter: parent.horizontalCenter
        // Below the wind hint when both greet a first windy run (the game removes that hint).
        y: Math.max(parent.height * 0.3,
                    windCard && windCard.visible ? windCard.y + windCard.height + Theme.gap : 0)
        width: tutoText.implicitWidth + 140
        height: 88
        radius: 44
        color: Qt.rgba(0.04, 0.09, 0.17, 0.85)
        border.width: 2
        border.color: Theme.coins
        Row {
            anchors.centerIn: parent
            spacing: 14
            Icon {
                source: "../../bulleye/1.svg"
                width: 52
                height: 52
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                id: tutoText
                objectName: "txt"
                textKey: "bullEyeTuto"
                width: Math.min(implicitWidth, root.width - 2 * Theme.margin - 200)
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: Theme.sizeBody
                font.weight: Font.Bold
            }
        }
    }
    Label {
        objectName: "arcadePractice"
        textKey: "arcadePractice"
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin + 110
        // Outlined like the distance label: quiet text alone is lost on the bright pitch.
        font.pixelSize: Theme.sizeSmall
        font.weight: Font.Bold
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 2
        style: Text.Outline
        styleColor: "#990B1B33"
    }

    // ---- the introductory levels: what to do with the enlarged ball (the whole attempt), the
    // drag's text (until the finger goes down), the hand that shows the drag, and the academy's
    // wind hint. The game shows the text of the level and takes each away.
    component TutoCard: Rectangle {
        width: Math.min(root.width - 2 * Theme.margin, 660)
        radius: Theme.radiusCard
        color: Qt.rgba(0.04, 0.09, 0.17, 0.86)
        border.width: 2
        border.color: Theme.coins
    }
    component TutoText: Label {
        width: parent.width - 2 * Theme.margin
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideNone
        fontSizeMode: Text.FixedSize
        font.pixelSize: Theme.sizeBody
        font.weight: Font.Bold
    }
    Item {
        objectName: "touchBallTuto"
        anchors.fill: parent
        TutoCard {
            id: ballCard
            objectName: "Panel"
            // The game shows the text of the level.
            readonly property Item shown: t2 && t2.visible ? t2 : t3 && t3.visible ? t3 : t1
            // How far up the hand's arrow reaches at the end of its drag, as a share of the
            // height: the kick camera's vertical view is the same on every shape, so the share
            // is too. On level 3 the arrow runs below the card.
            readonly property real arrowReach: shown === t1 ? 0.325 : 1.0
            // Level 2's arrow would reach into the card, which then covered the keeper if it
            // rose above it: that card stands on the pitch between the kicker's feet and the
            // point where the hand presses (shares of the height).
            readonly property bool belowKicker: shown === t2
            readonly property real kickerFeet: 0.51
            readonly property real handPress: 0.65
            readonly property real lowest: belowKicker
                                           ? root.height * handPress - 2 * Theme.gap
                                           : root.height * arrowReach - Theme.gap
            readonly property real highest: belowKicker
                                            ? root.height * kickerFeet + Theme.gap
                                            : lives.y + lives.height + Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter
            // Under the distance label, clear of the goal and of the arrow over the ball. On a
            // wide window the card rises, up to the lives, and its text shrinks to the room.
            y: belowKicker ? highest
                           : Math.max(highest, Math.min(parent.height * 0.245, lowest - height))
            height: Math.min(measure.implicitHeight + 2 * Theme.gap, lowest - highest)
            component BallText: TutoText {
                height: parent.height - 2 * Theme.gap
                visible: false
                font.pixelSize: Theme.sizeSmall
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.sizeTiny - 4
            }
            BallText { id: t1; objectName: "Text1"; textKey: "touchBallTuto1" }
            BallText { id: t2; objectName: "Text2"; textKey: "touchBallTuto2" }
            BallText { id: t3; objectName: "Text3"; textKey: "touchBallTuto3" }
            // The shown text at its full size, which the card fits when there is room.
            Text {
                id: measure
                visible: false
                width: parent.width - 2 * Theme.margin
                wrapMode: Text.WordWrap
                font.family: Theme.fontFamily
                font.weight: Font.Bold
                font.pixelSize: Theme.sizeSmall
                text: ballCard.shown ? ballCard.shown.text : ""
            }
        }
    }
    // The card is the picture that shows first; its text follows. It lies over the hand, whose
    // palm reaches the bottom of a short window at the end of its drag: the text stays readable
    // and the fingertip shows above it.
    Item {
        objectName: "dragTuto"
        z: 1
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: parent.height * 0.05
        width: dragCard.width
        height: Math.max(d1.implicitHeight, d3.implicitHeight, d4.implicitHeight, 96) + 2 * Theme.gap
        TutoCard {
            id: dragCard
            objectName: "image"
            visible: false
            height: parent.height
            border.color: Theme.won
            Icon {
                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                width: 120 * 0.5
                height: 170 * 0.5
                source: Qt.resolvedUrl("../../tuto/finger1.svg")
            }
        }
        component DragText: TutoText {
            x: Theme.gap * 2 + 60
            width: parent.width - x - Theme.gap
            horizontalAlignment: Text.AlignLeft
        }
        DragText { id: d1; objectName: "Text1"; textKey: "dragTuto1"; visible: false }
        DragText { id: d3; objectName: "Text3"; textKey: "dragTuto3"; visible: false }
        DragText { id: d4; objectName: "Text4"; textKey: "dragTuto4"; visible: false }
    }
    Item {
        objectName: "dragBallTuto"
        anchors.fill: parent
        // The fingertip is the hand's place; the game moves it over the pitch.
        Item {
            objectName: "TutoFinger"
            anchors.centerIn: parent
            width: 0
            height: 0
            Repeater {
                model: 3
                Icon {
                    objectName: "sprite" + index
                    x: -44 * 0.9
                    y: -12 * 0.9
                    width: 120 * 0.9
                    height: 170 * 0.9
                    visible: index === 0
                    source: Qt.resolvedUrl("../../tuto/finger" + index + ".svg")
                }
            }
        }
    }
    TutoCard {
        id: windCard
        objectName: "windTuto"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: parent.height * 0.16 + 132 + Theme.gap
        width: Math.min(root.width - 2 * Theme.margin, 460)
        height: windText.implicitHeight + 2 * Theme.gap
        border.color: Theme.energy
        TutoText { id: windText; objectName: "text"; textKey: "windTuto"; font.pixelSize: Theme.sizeSmall }
    }
}
