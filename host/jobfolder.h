#pragma once

#include <QString>

namespace kavrin::host {

// The folder of this run's print job files, "kavrin-jobs-<pid>-<n>" below `base`: the user's alone,
// removed when the run ends. Job files hold attendees' names, so a run that was killed
// mid-print must not leave them lying around: creating the folder also removes what earlier
// runs that no longer live left behind.
class JobFolder
{
public:
    explicit JobFolder(const QString &base);
    ~JobFolder();
    JobFolder(const JobFolder &) = delete;
    JobFolder &operator=(const JobFolder &) = delete;

    QString path() const { return m_path; }

private:
    QString m_path;
};

} // namespace kavrin::host
