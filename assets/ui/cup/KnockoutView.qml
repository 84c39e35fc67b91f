// The knockout bracket: the upper half of the draw comes down from the round of 16 (or the
// quarter-finals of a 16-team cup) to its semi-final, the lower half goes up to its own, and the
// final sits between them with the third-place match beside it. Each cell's place is a marker
// the board replaces by a cell; the lines join each pair of cells to the cell of the next stage
// where their winners meet.
import QtQuick
import "../controls"
import "../theme"

Item {
    id: board
    objectName: "KnockoutView"
    // Room left above the board for a screen's header: none inside the competition screen,
    // whose board area begins below its tabs.
    property int hostTop: 0
    anchors.fill: parent

    Flickable {
        id: scroll
        anchors { fill: parent; leftMargin: Theme.margin - 8; rightMargin: Theme.margin - 8
                  topMargin: board.hostTop }
        clip: true
        contentWidth: width
        contentHeight: bracket.height
        boundsBehavior: Flickable.StopAtBounds

        Item {
            id: bracket
            objectName: "Panel"
            // Set by the game: a 32-team cup has a round of 16 at either end.
            property bool bigCup: true
            property bool thirdPlace: true
            readonly property real cellW: Math.min(156, (width - 36) / 4)
            readonly property real cellH: 96
            readonly property real pitch: cellH + 48
            readonly property int rows: bigCup ? 7 : 5
            width: scroll.width
            height: rows * pitch - 48 + 8
            // The top of bracket row r (0: upper round of 16 ... 3: final ... 6: lower round
            // of 16); a 16-team cup has no rows 0 and 6.
            function rowY(r) { return (bigCup ? r : r - 1) * pitch }
            // The centre of cell i of n cells spread across the width.
            function colX(i, n) { return width * (2 * i + 1) / (2 * n) }

            Connectors { objectName: "lines"; withRoundOf16: true }
            Connectors { objectName: "lines2"; withRoundOf16: false }

            Item {
                objectName: "zone1"
                anchors.fill: parent
                Stage { objectName: "g16"; row: 0; cells: 4 }
                Stage { objectName: "g8"; row: 1; cells: 2 }
                Stage { objectName: "g4"; row: 2; cells: 1 }
            }
            Item {
                objectName: "zone2"
                anchors.fill: parent
                Stage { objectName: "g4"; row: 4; cells: 1 }
                Stage { objectName: "g8"; row: 5; cells: 2 }
                Stage { objectName: "g16"; row: 6; cells: 4 }
            }
            Stage { objectName: "g1"; row: 3; cells: 1 }
            // The third-place match, beside the final.
            Item {
                objectName: "g2"
                y: bracket.rowY(3)
                width: bracket.width
                height: bracket.cellH
                Marker { objectName: "cell0"; x: bracket.colX(3, 4) - width / 2 }
            }
            Icon {
                source: "../../trophies/medal1.svg"
                width: 40
                height: 40
                x: bracket.width / 2 - bracket.cellW / 2 - width - 10
                y: bracket.rowY(3) + (bracket.cellH - height) / 2
            }
            Icon {
                source: "../../trophies/medal3.svg"
                visible: bracket.thirdPlace
                width: 40
                height: 40
                x: bracket.colX(3, 4) - bracket.cellW / 2 - width - 2
                y: bracket.rowY(3) + (bracket.cellH - height) / 2
            }
        }
    }

    // A cup that is not played this year has no bracket.
    Label {
        objectName: "emptyTxt"
        textKey: "cupNotRunning"
        visible: false
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        fontSizeMode: Text.FixedSize
        color: Theme.textQuiet
    }

    // One stage of one half: its cell places spread across the width.
    component Stage: Item {
        id: stage
        property int row: 0
        property int cells: 1
        y: bracket.rowY(row)
        width: bracket.width
        height: bracket.cellH
        Repeater {
            model: stage.cells
            Marker {
                required property int index
                objectName: "cell" + index
                x: bracket.colX(index, stage.cells) - width / 2
            }
        }
    }

    // Where a cell goes ("cell<k>" below its stage); the halves are "zone1" and "zone2".
    component Marker: Rectangle {
        width: bracket.cellW
        height: bracket.cellH
        radius: 12
        color: Theme.card
    }

    // The lines of the draw. Each pair of cells of a stage joins below (upper half) or above
    // (lower half) and runs on to the cell of the next stage; the semi-finals run straight into
    // the final.
    component Connectors: Item {
        id: lines
        property bool withRoundOf16: true
        anchors.fill: parent
        // Pairs of stages, child row to parent row, by half: [child row, cells, parent row].
        readonly property var joins: withRoundOf16 ? [[0, 4, 1], [1, 2, 2], [6, 4, 5], [5, 2, 4]]
                                                   : [[1, 2, 2], [5, 2, 4]]
        Repeater {
            model: lines.joins.length * 2
            Join {
                required property int index
                readonly property var join: lines.joins[Math.floor(index / 2)]
                childRow: join[0]
                childCells: join[1]
                parentRow: join[2]
                pair: index % 2
            }
        }
        // Semi-final to final, from each half.
        Line {
            x: bracket.width / 2 - 2
            y: bracket.rowY(2) + bracket.cellH
            width: 4
            height: bracket.rowY(3) - y
        }
        Line {
            x: bracket.width / 2 - 2
            y: bracket.rowY(3) + bracket.cellH
            width: 4
            height: bracket.rowY(4) - y
        }
    }

    // Cells 2k and 2k + 1 of a stage to cell k of the next: a stub from each, a bar between
    // them and a stub on to the next cell.
    component Join: Item {
        id: join
        property int childRow: 0
        property int childCells: 4
        property int parentRow: 1
        property int pair: 0
        readonly property bool down: parentRow > childRow
        readonly property real x1: bracket.colX(2 * pair, childCells)
        readonly property real x2: bracket.colX(2 * pair + 1, childCells)
        readonly property real xm: (x1 + x2) / 2
        // The edge of the child cells the lines leave from, and of the parent cell they reach.
        readonly property real fromY: down ? bracket.rowY(childRow) + bracket.cellH
                                           : bracket.rowY(childRow)
        readonly property real toY: down ? bracket.rowY(parentRow)
                                         : bracket.rowY(parentRow) + bracket.cellH
        readonly property real midY: (fromY + toY) / 2
        anchors.fill: parent
        Line { x: join.x1 - 2; y: Math.min(join.fromY, join.midY); width: 4
               height: Math.abs(join.midY - join.fromY) + 2 }
        Line { x: join.x2 - 2; y: Math.min(join.fromY, join.midY); width: 4
               height: Math.abs(join.midY - join.fromY) + 2 }
        Line { x: join.x1 - 2; y: join.midY - 2; width: join.x2 - join.x1 + 4; height: 4 }
        Line { x: join.xm - 2; y: Math.min(join.midY, join.toY); width: 4
               height: Math.abs(join.toY - join.midY) + 2 }
    }
    component Line: Rectangle {
        color: "#4F7FB5"
        radius: 2
    }
}
