"""The package imports alike from the build tree, from an installed tree laid out as the Debian
package lays it out, and from the wheel that pyproject.toml builds with the project's CMake."""

import os
import shutil
import subprocess
import sys
import zipfile

import travik

BUILD = os.environ["TRAVIK_BUILD_DIR"]
SOURCE = os.environ["TRAVIK_SOURCE_DIR"]
IMPORT = "import travik; print(travik.__file__); print(travik.__version__, travik.Scene(9, 9).width)"


def imported_from(folder, cwd):
    """Where travik comes from with only folder on the path, and what it says."""
    environment = {k: v for k, v in os.environ.items() if not k.startswith("PYTHON")}
    environment["PYTHONPATH"] = str(folder)
    environment["PYTHONDONTWRITEBYTECODE"] = "1"
    run = subprocess.run([sys.executable, "-c", IMPORT], cwd=cwd, env=environment,
                         capture_output=True, text=True, check=True)
    file, said = run.stdout.splitlines()
    return os.path.dirname(file), said


def test_imports_from_the_build_tree(tmp_path):
    folder, said = imported_from(os.path.join(BUILD, "python"), tmp_path)
    assert folder == os.path.join(BUILD, "python", "travik")
    assert said == f"{travik.__version__} 9.0"


def test_imports_from_the_installed_tree(tmp_path):
    subprocess.run(["cmake", "--install", BUILD, "--prefix", str(tmp_path / "usr"),
                    "--component", "python"], check=True, capture_output=True)
    packages = tmp_path / "usr" / "lib" / "python3" / "dist-packages"
    assert sorted(p.name for p in (packages / "travik").iterdir() if p.suffix != ".so") == [
        "__init__.py", "_core.pyi", "py.typed"]
    folder, said = imported_from(packages, tmp_path)
    assert folder == str(packages / "travik")
    assert said == f"{travik.__version__} 9.0"


def test_pip_builds_a_wheel_with_the_projects_cmake(tmp_path):
    # What setup.py reads, in a copy: the build writes its own files beside them.
    source = tmp_path / "source"
    for name in ("pyproject.toml", "setup.py", "CMakeLists.txt", "README.md"):
        (source / name).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(os.path.join(SOURCE, name), source / name)
    shutil.copytree(os.path.join(SOURCE, "python", "travik"), source / "python" / "travik")
    environment = dict(os.environ, TRAVIK_CMAKE_BUILD_DIR=BUILD, PIP_NO_CACHE_DIR="1",
                       HOME=str(tmp_path))
    subprocess.run([sys.executable, "-m", "pip", "wheel", str(source), "--no-deps",
                    "--no-build-isolation", "--no-cache-dir", "-w", str(tmp_path / "wheel")],
                   check=True, capture_output=True, env=environment, cwd=tmp_path)
    [wheel] = list((tmp_path / "wheel").glob("*.whl"))
    assert wheel.name.startswith(f"travik-{travik.__version__}-")
    with zipfile.ZipFile(wheel) as archive:
        names = archive.namelist()
        archive.extractall(tmp_path / "site")
    assert {"travik/__init__.py", "travik/_core.pyi", "travik/py.typed"} <= set(names)
    assert any(n.startswith("travik/_core") and n.endswith(".so") for n in names)
    folder, said = imported_from(tmp_path / "site", tmp_path)
    assert folder == str(tmp_path / "site" / "travik")
    assert said == f"{travik.__version__} 9.0"
