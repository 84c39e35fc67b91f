// The title screen, like the opening titles of a match night: two floodlight beams over the
// stadium backdrop, the game's name in heavy capitals, and the career buttons at the bottom,
// where the thumb rests. Continue is the main action; it shows the last career's line.
import QtQuick
import "controls"
import "theme"

Item {
    objectName: "StartPageView"
    anchors.fill: parent

    MouseArea {
        anchors.fill: parent  // the screens below take no taps
    }

    Item {
        id: panel
        objectName: "Panel"
        anchors.fill: parent

        // Floodlight beams from the two top corners.
        Repeater {
            model: 2
            Rectangle {
                width: panel.width * 0.55
                height: panel.height * 0.9
                x: index === 0 ? -width * 0.35 : panel.width - width * 0.65
                y: -height * 0.18
                rotation: index === 0 ? -24 : 24
                transformOrigin: Item.Top
                opacity: 0.16
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#FFFFFF" }
                    GradientStop { position: 0.55; color: "#5F8FC8" }
                    GradientStop { position: 1.0; color: "transparent" }
                }
            }
        }

        // The small buttons across the top: replays, game services, the social page and the
        // advert removal on the left; language and sound on the right.
        Item {
            objectName: "OtherBtns"
            width: row.width
            height: row.height
            anchors { top: parent.top; topMargin: Theme.margin
                      horizontalCenter: parent.horizontalCenter }
            Row {
                id: row
                spacing: Math.min(Theme.gap, (panel.width - 2 * Theme.margin - 6 * Theme.minTarget) / 5)
                IconButton { objectName: "replayBtn"; icon: "replay" }
                IconButton { objectName: "gplayBtn"; icon: "gamepad" }
                IconButton { objectName: "likeBtn"; icon: "like" }
                IconButton { objectName: "removeAdsBtn"; icon: "noads" }
                IconButton { objectName: "langBtn"; icon: "globe" }
                Item {
                    width: Theme.minTarget
                    height: Theme.minTarget
                    IconButton { objectName: "soundBtnOn"; icon: "sound" }
                    IconButton { objectName: "soundBtnOff"; icon: "mute"; visible: false }
                }
            }
        }

        Column {
            objectName: "logo"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(140, (btns.y - height) * 0.42)
            width: parent.width - 2 * Theme.margin
            spacing: 18

            Icon {
                source: Qt.resolvedUrl("../icons/ball.svg")
                // Smaller on a wide screen, so the name keeps clear of the buttons.
                width: panel.height < 1100 ? 124 : 176
                height: width
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Title {
                text: "Brevantis"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeDisplay + 28
                font.letterSpacing: 8
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 14
                Rectangle { width: 56; height: 6; radius: 3; color: Theme.action
                            anchors.verticalCenter: parent.verticalCenter }
                Label {
                    objectName: "tagline"
                    textKey: "startTagline"
                    text: "Match night"
                    color: Theme.textQuiet
                    font.pixelSize: Theme.sizeSmall
                    font.weight: Font.Bold
                    font.capitalization: Font.AllUppercase
                    font.letterSpacing: 4
                    width: Math.min(implicitWidth, panel.width - 2 * Theme.margin - 140)
                }
                Rectangle { width: 56; height: 6; radius: 3; color: Theme.action
                            anchors.verticalCenter: parent.verticalCenter }
            }
        }

        Column {
            id: btns
            objectName: "btns"
            width: Math.min(parent.width - 2 * Theme.margin, 560)
            // Clear of the cache button in the corner below, also on a wide screen.
            anchors { bottom: parent.bottom
                      bottomMargin: Math.max(Theme.minTarget + 12, parent.height * 0.08)
                      horizontalCenter: parent.horizontalCenter }
            spacing: 22

            Pressable {
                id: continueBtn
                objectName: "continueBtn"
                width: parent.width
                height: Theme.buttonHeight + 28
                Rectangle {
                    anchors.fill: parent
                    radius: continueBtn.radius
                    color: continueBtn.interactable ? Theme.action : Theme.disabled
                    Rectangle {
                        anchors { left: parent.left; right: parent.right; top: parent.top }
                        anchors.margins: parent.radius / 2
                        height: 3
                        color: Qt.rgba(1, 1, 1, continueBtn.interactable ? 0.35 : 0.06)
                    }
                }
                Label {
                    objectName: "Text"
                    textKey: "continueCareer"
                    text: "Continue"
                    anchors.fill: parent
                    anchors.leftMargin: 28
                    anchors.rightMargin: 28
                    horizontalAlignment: Text.AlignHCenter
                    color: continueBtn.interactable ? Theme.textOnAction : Theme.textDisabled
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.Black
                    font.capitalization: Font.AllUppercase
                    font.letterSpacing: 1.5
                }
                Column {
                    objectName: "Panel"  // shown by the page when there is a career line
                    anchors.centerIn: parent
                    width: parent.width - 56
                    spacing: 2
                    Label {
                        objectName: "caption"
                        textKey: "continueCareer"
                        text: "Continue"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.textOnAction
                        font.pixelSize: Theme.sizeHeading
                        font.weight: Font.Black
                        font.capitalization: Font.AllUppercase
                        font.letterSpacing: 1.5
                    }
                    Label {
                        objectName: "infoTxt"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.textOnAction
                        opacity: 0.8
                        font.pixelSize: Theme.sizeSmall
                        font.weight: Font.Bold
                    }
                }
            }

            Row {
                width: parent.width
                spacing: Theme.gap
                // The main action itself while there is no career to continue.
                Pressable {
                    id: newBtn
                    objectName: "newBtn"
                    property bool main: false
                    width: (parent.width - Theme.gap) / 2
                    height: Theme.buttonHeight - 8
                    Rectangle {
                        anchors.fill: parent
                        radius: newBtn.radius
                        color: newBtn.main ? Theme.action : Theme.cardRaised
                        border.width: newBtn.main ? 0 : 3
                        border.color: Qt.rgba(1, 1, 1, 0.22)
                    }
                    Label {
                        objectName: "Text"
                        textKey: "newCareer"
                        text: "New career"
                        anchors.fill: parent
                        anchors.leftMargin: 24
                        anchors.rightMargin: 24
                        horizontalAlignment: Text.AlignHCenter
                        color: newBtn.main ? Theme.textOnAction : Theme.text
                        font.pixelSize: Theme.sizeBody
                        font.weight: newBtn.main ? Font.Black : Font.Bold
                        font.capitalization: Font.AllUppercase
                        font.letterSpacing: 1
                    }
                }
                SecondaryButton {
                    objectName: "loadBtn"
                    textKey: "loadCareer"
                    text: "Careers"
                    width: (parent.width - Theme.gap) / 2
                }
            }

            // The kick-only ways in: the challenge pages and the academy.
            Row {
                id: kickRow
                objectName: "StartView"
                width: parent.width
                spacing: Theme.gap
                Repeater {
                    model: [["challengeBtn", "target", "startChallenges"],
                            ["academyBtn", "whistle", "startAcademy"]]
                    Pressable {
                        id: kickBtn
                        objectName: modelData[0]
                        width: (kickRow.width - Theme.gap) / 2
                        height: Theme.minTarget
                        Rectangle {
                            anchors.fill: parent
                            radius: kickBtn.radius
                            color: Theme.card
                            border.width: 2
                            border.color: Theme.cardLine
                        }
                        Row {
                            anchors.centerIn: parent
                            spacing: 12
                            Icon {
                                source: Qt.resolvedUrl("../icons/" + modelData[1] + ".svg")
                                width: 34
                                height: 34
                                color: Theme.coins
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            Label {
                                objectName: "Text"
                                textKey: modelData[2]
                                width: Math.min(implicitWidth, kickBtn.width - 80)
                                color: Theme.text
                                font.pixelSize: Theme.sizeSmall
                                font.weight: Font.Bold
                                font.capitalization: Font.AllUppercase
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                    }
                }
            }
        }

        IconButton {
            objectName: "clearCacheBtn"
            icon: "broom"
            plain: true
            opacity: 0.7
            anchors { left: parent.left; leftMargin: Theme.margin / 2; bottom: parent.bottom
                      bottomMargin: 4 }
        }

        Label {
            objectName: "verTxt"
            anchors { bottom: parent.bottom; bottomMargin: 18; horizontalCenter: parent.horizontalCenter }
            color: Theme.textQuiet
            opacity: 0.6
            font.pixelSize: Theme.sizeTiny
        }
    }
}
