// One of each fault the screen sweep looks for, each beside a twin that is sound, and faults
// that no player can see (hidden, transparent, below a list's fold).
import QtQuick
import "../../../../../assets/ui/controls"
import "../../../../../assets/ui/theme"

Item {
    objectName: "LookFaults"
    anchors.fill: parent

    // Texts: too wide with nowhere to go, and the same text that elides or wraps.
    Text { objectName: "wide"; y: 20; width: 120; text: "A text far too long for its box" }
    Label { objectName: "elides"; y: 60; width: 120; text: "A text far too long for its box" }
    Text { objectName: "wraps"; y: 100; width: 120; wrapMode: Text.WordWrap
           text: "A text far too long for its box" }
    // Wrapped lines below a box too low for them.
    Text { objectName: "low"; x: 300; y: 20; width: 120; height: 30; wrapMode: Text.WordWrap
           text: "A text far too long for its box" }
    Label { objectName: "key"; y: 260; width: 300; text: "UD-missingKey" }
    Label { objectName: "glyph"; y: 300; width: 300; text: "Scorers \u25BE" }
    Label { objectName: "chinese"; y: 340; width: 300; text: "精彩集锦 Ñandú ação" }
    Label { objectName: "outside"; x: parent.width - 40; y: 380; width: 200; text: "Off the edge" }

    // A list: a row running past its side is cut; a row below its fold is just not shown yet.
    Flickable {
        objectName: "list"
        x: 20
        y: 440
        width: 400
        height: 120
        clip: true
        contentWidth: width
        contentHeight: 400
        Text { objectName: "pastSide"; x: 300; width: implicitWidth; text: "Signing fee: 4321" }
        Text { objectName: "belowFold"; y: 300; width: 300; text: "UD-belowTheFold" }
    }

    // Buttons: two lying on one another, one inside another, and two side by side.
    Pressable { objectName: "b1"; x: 20; y: 600; width: 200; height: 88 }
    Pressable { objectName: "b2"; x: 150; y: 640; width: 200; height: 88 }
    Pressable {
        objectName: "outer"; x: 400; y: 600; width: 300; height: 88
        Pressable { objectName: "inner"; x: 200; width: 88; height: 88 }
    }
    Pressable { objectName: "left"; x: 20; y: 760; width: 200; height: 88 }
    Pressable { objectName: "right"; x: 220; y: 760; width: 200; height: 88 }

    // Pictures: an icon the game left without one, one that fails, and one that shows.
    Icon { objectName: "blank"; x: 20; y: 880 }
    Image { objectName: "broken"; x: 100; y: 880; width: 48; height: 48; source: "nowhere.png" }
    Icon { objectName: "ball"; x: 180; y: 880; source: Qt.resolvedUrl("../../../../../assets/icons/ball.svg") }

    // Faults nobody sees.
    Label { objectName: "hidden"; y: 960; visible: false; text: "UD-hidden" }
    Label { objectName: "clear"; y: 960; opacity: 0; text: "UD-transparent" }
}
