#!/usr/bin/python3
"""Prints how many test cases a CTest run skipped, and why, and the totals.

Reads the JUnit files that `ctest --output-junit` wrote and groups the
skipped cases by the reason the test gave (the text GoogleTest prints after
"Skipped"), so that a run that passes says plainly what it did not check.
"""
import collections
import sys
import xml.etree.ElementTree as ET


def reason_of(output):
    lines = (output or "").splitlines()
    for i, line in enumerate(lines):
        if line.rstrip().endswith(": Skipped"):
            rest = [l.strip() for l in lines[i + 1:] if l.strip() and not l.startswith("[")]
            return rest[0] if rest else "no reason given"
    return "no reason given"


def main(paths):
    reasons = collections.Counter()
    total = 0
    failed = 0
    for path in paths:
        try:
            root = ET.parse(path).getroot()
        except (OSError, ET.ParseError):
            continue
        for case in root.iter("testcase"):
            total += 1
            if case.get("status") == "fail" or case.find("failure") is not None:
                failed += 1
            if case.find("skipped") is not None and case.get("status") == "notrun":
                reasons[reason_of(case.findtext("system-out"))] += 1
    skipped = sum(reasons.values())
    print(f"== {total} test cases, {skipped} skipped")
    for reason, count in reasons.most_common():
        print(f"   {count:5d} skipped: {reason}")
    print(f"tests: {total - skipped - failed} passed, {failed} failed, {skipped} skipped")


if __name__ == "__main__":
    main(sys.argv[1:])
