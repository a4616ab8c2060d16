"""The array calls from Python: any buffer of the element type is passed without a copy, lists
are taken too, lengths and formats are checked before anything reaches the library."""
import array

import pytest

import qelbind as q


@pytest.fixture
def nodes():
    assert q.QelStart(q.QEL_EDT_NULL, 64, 64, 32, 0, 0, 0, 0) == 1
    yield [q.QelAddCubeSceneNode(1.0) for _ in range(4)]
    q.set_errors("raise")
    q.QelStop()


def test_buffers_and_lists_set_and_read_positions(nodes):
    handles = array.array("Q", nodes)
    xyz = array.array("f", range(12))
    assert q.QelSetNodePositions(handles, xyz, 4) == 4
    assert q.QelGetNodePosition(nodes[3]) == (9.0, 10.0, 11.0)
    out = array.array("f", [0.0] * 12)
    assert q.QelGetNodePositions(handles, memoryview(out), 4) == 4
    assert list(out) == list(range(12))
    listed = [0.0] * 12
    assert q.QelGetNodePositions(nodes, listed, 4) == 4
    assert listed == list(range(12))
    assert q.QelSetNodeRotations(nodes, [0, 90, 0] * 4, 4) == 4
    assert q.QelGetNodeRotation(nodes[0])[1] == pytest.approx(90)
    assert q.QelSetNodeScales(tuple(nodes), (2.0,) * 12, 4) == 4
    scales = array.array("f", [0.0] * 12)
    assert q.QelGetNodeScales(handles, scales, 4) == 4 and set(scales) == {2.0}
    assert q.QelSetNodeVisibilities(handles, array.array("i", [0, 1, 0, 1]), 4) == 4


def test_a_buffer_is_not_copied(nodes):
    # The library writes straight into the caller's memory.
    xyz = array.array("f", [0.0] * 12)
    view = memoryview(xyz)[3:6]
    q.QelSetNodePosition(nodes[1], 4, 5, 6)
    assert q.QelGetNodePositions(nodes[1:2], view, 1) == 1
    assert list(xyz[3:6]) == [4.0, 5.0, 6.0]


def test_numpy_arrays_pass_as_they_are(nodes):
    np = pytest.importorskip("numpy")
    where = np.arange(12, dtype=np.float32).reshape(4, 3)
    handles = np.array(nodes, dtype=np.uint64)
    assert q.QelSetNodePositions(handles, where, 4) == 4
    back = np.zeros((4, 3), dtype=np.float32)
    assert q.QelGetNodePositions(handles, back, 4) == 4
    assert (back == where).all()


BAD = [
    (ValueError, lambda n: q.QelSetNodePositions(n, [0.0] * 9, 4), "holds 9 items, 12 needed"),
    (TypeError, lambda n: q.QelSetNodePositions(n, array.array("d", [0] * 12), 4),
     "format 'd'"),
    (TypeError, lambda n: q.QelSetNodePositions(array.array("I", [1, 2, 3, 4]),
                                                [0.0] * 12, 4), "format 'I'"),
    (TypeError, lambda n: q.QelGetNodePositions(n, bytes(48), 4), "format 'B'"),
    (TypeError, lambda n: q.QelSetNodePositions(n, "xyz", 4), "must be a list or a buffer"),
    (TypeError, lambda n: q.QelSetNodePositions(n, [0.0] * 12),
     "missing 1 required positional argument: 'count'"),
]


@pytest.mark.parametrize("error,call,text", BAD, ids=[b[2] for b in BAD])
def test_wrong_buffers_raise_before_the_library_reads(nodes, error, call, text):
    with pytest.raises(error, match=text):
        call(nodes)


def test_skipped_handles_raise_or_give_the_count(nodes):
    with pytest.raises(q.QelError, match=r"1 of 3 nodes skipped, the first at index 1") as caught:
        q.QelSetNodePositions([nodes[0], 0, nodes[1]], [1.0] * 9, 3)
    assert caught.value.result == 2
    q.set_errors("ignore")
    assert q.QelSetNodePositions([nodes[0], 0, nodes[1]], [1.0] * 9, 3) == 2
    assert q.QelSetNodePositions(nodes, [1.0] * 12, -1) == 0
