#!/usr/bin/env python3
"""The layer check finds what it is there to find, on small made-up source trees."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).with_name("source_layers.py")


def tree(files: dict[str, str]) -> tempfile.TemporaryDirectory:
    folder = tempfile.TemporaryDirectory()
    for name, text in files.items():
        path = Path(folder.name, name)
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
    return folder


def check(files: dict[str, str], model: dict[str, str] | None = None) -> subprocess.CompletedProcess:
    with tree(files) as src, tree(model or {}) as model_src:
        return subprocess.run([sys.executable, CHECK, src, "--model", model_src], capture_output=True, text=True)


class SourceLayers(unittest.TestCase):
    def test_layers_pass(self):
        result = check({
            "core/table/Table.h": "",
            "core/scenario/Scenario.h": '#include "table/Table.h"\n',
            "gui/window/Window.cpp": '#include "scenario/Scenario.h"\n#include "pages/Page.h"\n',
            "gui/pages/Page.h": '#include "Local.h"\n',
            "gui/pages/Local.h": "",
        })
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_core_including_gui_fails(self):
        result = check({
            "core/table/Table.cpp": '#include "window/Window.h"\n',
            "gui/window/Window.h": "",
        })
        self.assertEqual(result.returncode, 1)
        self.assertIn("core/table includes gui/window", result.stderr)

    def test_model_reached_only_through_core(self):
        model = {"Station.h": "", "ParameterFile.h": '#include "Station.h"\n'}
        through_core = {
            "core/vocabulary/Vocabulary.h": '#include "Station.h"\n',
            "gui/window/Window.cpp": '#include "vocabulary/Vocabulary.h"\n',
        }
        result = check(through_core, model)
        self.assertEqual(result.returncode, 0, result.stderr)

        result = check({**through_core, "gui/editor/Form.cpp": '#include "ParameterFile.h"\n'}, model)
        self.assertEqual(result.returncode, 1)
        self.assertIn("gui/editor/Form.cpp includes ParameterFile.h of the model", result.stderr)
        self.assertNotIn("core/", result.stderr)
        self.assertNotIn("gui/window", result.stderr)

    def test_local_header_named_like_a_model_header_is_no_fault(self):
        # A folder's own header comes first, as the compiler finds it.
        result = check({"gui/editor/Form.cpp": '#include "Station.h"\n', "gui/editor/Station.h": ""},
                       {"Station.h": ""})
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_cycle_fails_with_every_folder_named(self):
        result = check({
            "gui/a/A.h": '#include "b/B.h"\n',
            "gui/b/B.h": '#include "c/C.h"\n',
            "gui/c/C.h": '#include "a/A.h"\n',
            "gui/d/D.h": '#include "a/A.h"\n',
        })
        self.assertEqual(result.returncode, 1)
        self.assertIn("cycle: gui/a <-> gui/b <-> gui/c", result.stderr)
        self.assertNotIn("gui/d", result.stderr)


if __name__ == "__main__":
    unittest.main()
