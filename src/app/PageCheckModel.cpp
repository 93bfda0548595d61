/*
 * Turns the flat findings of a check into a tree of two levels, kinds above and their findings
 * below. setResult() keeps a copy of the result, gathers the findings into groups by kind and
 * sorts the groups; the rows are then answered from those groups. An index's internal id tells the
 * levels apart and leads from a finding back to its group, and the lookups in both directions rest
 * on it. A group is `hidden` by the user's choice and `listed` while its rows are in the tree; the
 * two are separate because a first check lists hidden kinds too. setData() changes both and
 * signals the choice.
 */
#include "app/PageCheckModel.h"

#include <QApplication>
#include <QFont>
#include <QHash>
#include <QStyle>

#include <algorithm>
#include <tuple>

namespace {

// A row's internal id: 0 for a kind's row, 1 + the kind's row for a row
// under it.
constexpr quintptr kKindRow = 0;

QString levelName(PageFinding::Level level)
{
    return level == PageFinding::Level::Error ? QStringLiteral("Error") : QStringLiteral("Warning");
}

} // namespace

// The icons are fetched once here, so painting a row does not have to ask the style for them.
PageCheckModel::PageCheckModel(QObject *parent)
    : QAbstractItemModel(parent),
      errorIcon_(QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical)),
      warningIcon_(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning))
{
}

int PageCheckModel::Group::rowsWhenListed() const
{
    // One more row stands for all the omitted findings together: 7 findings and 3 omitted make 8
    // rows, while total() gives 10.
    return int(findings.size()) + (omitted > 0 ? 1 : 0);
}

void PageCheckModel::setResult(const PageCheckResult &result, const QSet<QString> &hidden, bool listHidden)
{
    // The reset makes every earlier index invalid, and pointers from findingAt() must not be kept
    // past it either.
    beginResetModel();
    result_ = result;
    groups_.clear();
    // Maps a kind to its place in groups_. A place, not a pointer, since the vector may move its
    // groups as it grows; the sort below makes these places stale, so the map is not used after
    // it.
    QHash<QString, size_t> byKind;
    for (int i = 0; i < result_.findings.size(); ++i) {
        const PageFinding &finding = result_.findings.at(i);
        const QString kind = finding.kind();
        auto it = byKind.constFind(kind);
        if (it == byKind.constEnd()) {
            // The size before push_back() is the place the new group is about to take.
            it = byKind.insert(kind, groups_.size());
            Group group;
            group.kind = kind;
            group.name = finding.groupName();
            group.omitted = result_.omitted.value(kind);
            // The count starts with the errors that were omitted, and each listed error adds one
            // below: 2 omitted and 1 listed make 3.
            group.errors = result_.omittedErrors.value(kind);
            group.hidden = hidden.contains(kind);
            // A kind that is not hidden is listed in any case; a hidden one when the caller asks
            // for it.
            group.listed = !group.hidden || listHidden;
            groups_.push_back(std::move(group));
        }
        Group &group = groups_[*it];
        group.findings.push_back(i);
        if (finding.level == PageFinding::Level::Error)
            ++group.errors;
    }
    for (Group &group : groups_)
        group.level = group.errors > 0 ? PageFinding::Level::Error : PageFinding::Level::Warning;
    // Real faults first, errors before warnings; the first finding of each
    // keeps the rest in page order.
    auto rank = [this](const Group &group) {
        // Groups are made from findings, so each has a first one. False sorts before true: a
        // warning kind first seen at 0, an error kind at 4 and an older markup kind at 2 come out
        // as error, warning, older markup.
        const PageFinding &first = result_.findings.at(group.findings.front());
        return std::make_tuple(first.olderMarkup, group.level != PageFinding::Level::Error,
                               group.findings.front());
    };
    std::stable_sort(groups_.begin(), groups_.end(),
                     [&rank](const Group &a, const Group &b) { return rank(a) < rank(b); });
    endResetModel();
}

void PageCheckModel::clear()
{
    // An empty result takes the same path, so the view gets its reset here too.
    setResult(PageCheckResult(), {}, true);
}

const PageFinding *PageCheckModel::findingAt(const QModelIndex &index) const
{
    if (!index.isValid() || index.internalId() == kKindRow)
        return nullptr;
    // The id is the kind's row plus 1, so taking 1 off gives the group. A row past its findings is
    // the one that counts the omitted.
    const Group &group = groups_.at(size_t(index.internalId() - 1));
    if (size_t(index.row()) >= group.findings.size())
        return nullptr;
    return &result_.findings.at(group.findings.at(size_t(index.row())));
}

bool PageCheckModel::isKindRow(const QModelIndex &index) const
{
    return index.isValid() && index.internalId() == kKindRow;
}

int PageCheckModel::errorCount() const
{
    int count = 0;
    for (const Group &group : groups_)
        count += group.errors;
    return count;
}

int PageCheckModel::warningCount() const
{
    int count = 0;
    // Both numbers include the omitted findings, so the difference does too: 10 in all with 3
    // errors leaves 7 warnings.
    for (const Group &group : groups_)
        count += group.total() - group.errors;
    return count;
}

int PageCheckModel::hiddenCount() const
{
    int count = 0;
    // Goes by what the list leaves out, not by the tick: a ticked kind still listed after a first
    // check adds nothing.
    for (const Group &group : groups_)
        if (!group.listed)
            count += group.total();
    return count;
}

QModelIndex PageCheckModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column >= ColumnCount)
        return QModelIndex();
    if (!parent.isValid())
        return size_t(row) < groups_.size() ? createIndex(row, column, kKindRow) : QModelIndex();
    // Findings have no rows of their own, so a parent must be a kind's row. Below the kind in row
    // 2, each index gets id 3, which parent() turns back into row 2.
    if (parent.internalId() != kKindRow || row >= groups_.at(size_t(parent.row())).childCount())
        return QModelIndex();
    return createIndex(row, column, quintptr(parent.row()) + 1);
}

QModelIndex PageCheckModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == kKindRow)
        return QModelIndex();
    return createIndex(int(child.internalId() - 1), 0, kKindRow);
}

int PageCheckModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return int(groups_.size());
    // By Qt's convention children hang from the first column, and the other columns report none.
    if (parent.internalId() != kKindRow || parent.column() != 0)
        return 0;
    return groups_.at(size_t(parent.row())).childCount();
}

int PageCheckModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

// A ticked kind reads "(4, hidden)" when its rows are gone, and "(4, hidden from the next check)"
// while a first check still lists them.
QString PageCheckModel::label(const Group &group) const
{
    if (!group.hidden)
        return QStringLiteral("%1 (%2)").arg(group.name).arg(group.total());
    if (!group.listed)
        return QStringLiteral("%1 (%2, hidden)").arg(group.name).arg(group.total());
    return QStringLiteral("%1 (%2, hidden from the next check)").arg(group.name).arg(group.total());
}

QVariant PageCheckModel::kindData(const Group &group, int column, int role) const
{
    // Everything a kind shows is in the first column, which the view stretches across the row.
    if (column != 0)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return label(group);
    case Qt::CheckStateRole:
        return group.hidden ? Qt::Checked : Qt::Unchecked;
    case Qt::ToolTipRole:
        return group.hidden ? QStringLiteral("Untick to list this kind again")
                            : QStringLiteral("Tick to hide this kind, here and in later checks");
    case Qt::FontRole: {
        QFont font;
        font.setBold(true);
        return font;
    }
    default:
        return QVariant();
    }
}

QVariant PageCheckModel::findingData(const Group &group, int row, int column, int role) const
{
    if (size_t(row) >= group.findings.size()) {
        // The row of those the check did not list.
        if (column == MessageColumn && role == Qt::DisplayRole)
            return QStringLiteral("%1 more not listed").arg(group.omitted);
        if (column == MessageColumn && role == Qt::FontRole) {
            QFont font;
            font.setItalic(true);
            return font;
        }
        return QVariant();
    }
    const PageFinding &finding = result_.findings.at(group.findings.at(size_t(row)));
    if (role == Qt::TextAlignmentRole && (column == LineColumn || column == ColumnColumn))
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::DecorationRole && column == LevelColumn)
        return finding.level == PageFinding::Level::Error ? errorIcon_ : warningIcon_;
    // The tool tip repeats the cell's text, so a message cut off by the column can be read in
    // full.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return QVariant();
    switch (column) {
    case LineColumn:
        // A finding about the whole page has no place in it.
        return finding.line > 0 ? QVariant(finding.line) : QVariant(QString());
    case ColumnColumn:
        return finding.line > 0 ? QVariant(finding.column) : QVariant(QString());
    case LevelColumn:
        return levelName(finding.level);
    case MessageColumn:
        return finding.message;
    default:
        return QVariant();
    }
}

QVariant PageCheckModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (index.internalId() == kKindRow)
        return kindData(groups_.at(size_t(index.row())), index.column(), role);
    return findingData(groups_.at(size_t(index.internalId() - 1)), index.row(), index.column(), role);
}

bool PageCheckModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!isKindRow(index) || index.column() != 0 || role != Qt::CheckStateRole)
        return false;
    Group &group = groups_.at(size_t(index.row()));
    const bool hidden = value.toInt() == Qt::Checked;
    // Without a change there is nothing to signal, so the choice is not stored again.
    if (hidden == group.hidden)
        return false;
    const QModelIndex kindIndex = this->index(index.row(), 0);
    group.hidden = hidden;
    // The rows are announced before `listed` changes, because childCount() follows it and the view
    // must see the old count until then. A group has at least one row to list, so the range is
    // never empty; 8 rows give 0 to 7. Ticking a listed kind removes them, unticking an unlisted
    // one inserts them. Unticking a kind that a first check still lists does neither, and just its
    // label and tick change.
    if (hidden && group.listed) {
        beginRemoveRows(kindIndex, 0, group.rowsWhenListed() - 1);
        group.listed = false;
        endRemoveRows();
    } else if (!hidden && !group.listed) {
        beginInsertRows(kindIndex, 0, group.rowsWhenListed() - 1);
        group.listed = true;
        endInsertRows();
    }
    emit dataChanged(kindIndex, kindIndex);
    // Sent last, so a receiver that asks for the counts gets the new ones.
    emit kindHidden(group.kind, hidden);
    return true;
}

Qt::ItemFlags PageCheckModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.internalId() == kKindRow)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    // Tells the view not to ask for children or draw an expander here.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

QVariant PageCheckModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The columns have titles; rows have none, and other roles keep the view's defaults.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case LineColumn:
        return QStringLiteral("Line");
    case ColumnColumn:
        return QStringLiteral("Column");
    case LevelColumn:
        return QStringLiteral("Level");
    case MessageColumn:
        return QStringLiteral("Message");
    default:
        return QVariant();
    }
}
