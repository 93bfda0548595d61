#pragma once

#include "services/PageCheck.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <QSet>

#include <vector>

// The findings of one page check as a tree. Each kind of finding is a row
// of its own, with its name, how many the page has and a check box that
// hides the kind; under it come the findings of that kind in page order,
// and last a row counting those the check did not list. The kinds of real
// faults come first (errors, then warnings), the older markup after them;
// within each, in the order the page first shows them.
//
// A hidden kind keeps its row, ticked, with its count but without its
// findings, unless they are listed this once (the first check of a page).
// Ticking a kind hides its findings at once, unticking lists them.
class PageCheckModel : public QAbstractItemModel {
    Q_OBJECT

public:
    enum Column { LineColumn, ColumnColumn, LevelColumn, MessageColumn, ColumnCount };

    explicit PageCheckModel(QObject *parent = nullptr);

    // The list of this result. The kinds in `hidden` are ticked; their
    // findings are listed only when `listHidden` is true.
    void setResult(const PageCheckResult &result, const QSet<QString> &hidden, bool listHidden);
    void clear();

    // The finding of a row; null for a kind's row and the row of those not
    // listed.
    const PageFinding *findingAt(const QModelIndex &index) const;
    int kindRowCount() const { return int(groups_.size()); }

    // Of the whole page, hidden or not, listed or not.
    int errorCount() const;
    int warningCount() const;
    // Findings of hidden kinds that the list leaves out.
    int hiddenCount() const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // The user has ticked (hidden) or unticked a kind.
    void kindHidden(const QString &kind, bool hidden);

private:
    struct Group {
        QString kind;
        QString name;
        // Error when any finding of the kind is one: Tidy gives some kinds
        // either level, by what it finds around them.
        PageFinding::Level level = PageFinding::Level::Warning;
        std::vector<int> findings; // indexes into result_.findings
        int omitted = 0;
        int errors = 0; // listed and omitted
        bool hidden = false;
        bool listed = true;

        int total() const { return int(findings.size()) + omitted; }
        int rowsWhenListed() const;
        int childCount() const { return listed ? rowsWhenListed() : 0; }
    };

    bool isKindRow(const QModelIndex &index) const;
    QString label(const Group &group) const;
    QVariant kindData(const Group &group, int column, int role) const;
    QVariant findingData(const Group &group, int row, int column, int role) const;

    PageCheckResult result_;
    std::vector<Group> groups_;
    QIcon errorIcon_;
    QIcon warningIcon_;
};
