// One row of the test table.
import QtQuick
import "../../../../../assets/ui/controls"

ListRow {
    objectName: "TableRow"
}
