"""Builds travik._core with the project's CMake for `pip install .`; pyproject.toml has the rest.

The extension is built in a CMake tree of its own under setuptools' temporary folder, with only
the core, travik-batch's library and the module (no Qt). TRAVIK_CMAKE_BUILD_DIR names a tree
already configured for this interpreter instead (build/default, say), which is then only brought
up to date."""

import os
import pathlib
import re
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

SOURCE = pathlib.Path(__file__).resolve().parent


def version() -> str:
    """The workbench's version, from the top CMakeLists.txt as every other output reads it."""
    text = (SOURCE / "CMakeLists.txt").read_text(encoding="utf-8")
    return re.search(r"project\(Travik VERSION ([0-9.]+)", text).group(1)


class CMakeBuild(build_ext):
    """Builds the target travik_python and puts its module where setuptools packs it."""

    def build_extension(self, ext: Extension) -> None:
        tree = os.environ.get("TRAVIK_CMAKE_BUILD_DIR")
        if not tree:
            tree = os.path.join(os.path.abspath(self.build_temp), "cmake")
            subprocess.run(
                ["cmake", "-S", str(SOURCE), "-B", tree, "-G", "Ninja",
                 "-DCMAKE_BUILD_TYPE=Release", f"-DPython3_EXECUTABLE={sys.executable}",
                 "-DTRAVIK_BUILD_TESTS=OFF", "-DTRAVIK_BUILD_BENCH=OFF",
                 "-DTRAVIK_BUILD_SHELL=OFF", "-DTRAVIK_BUILD_GUIDE=OFF"],
                check=True)
        subprocess.run(["cmake", "--build", tree, "--target", "travik_python"], check=True)
        built = sorted(pathlib.Path(tree, "python", "travik").glob("_core*.so"))
        if not built:
            raise RuntimeError(f"CMake built no travik/_core module in {tree}")
        target = pathlib.Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(built[0], target)


setup(
    version=version(),
    packages=["travik"],
    package_dir={"travik": "python/travik"},
    package_data={"travik": ["py.typed", "_core.pyi"]},
    ext_modules=[Extension("travik._core", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    zip_safe=False,
)
