#pragma once
// How much memory this process has used: the most of it that was resident
// at once since the process began (its peak RSS), in kilobytes, or 0 where
// the system does not say.
long PeakResidentKilobytes();
