"""What a screen reader needs of a window's accessible tree: every control the
user can move to has a name, every menu item has one, and a combo box, whose
name on Linux is the item it shows, is labelled by a label (its buddy)."""

import pyatspi

# Their children are the data they show (files, pages), named by that data.
ITEM_VIEWS = {pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_LIST,
              pyatspi.ROLE_LIST_BOX}
MENU_ITEMS = {pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
              pyatspi.ROLE_RADIO_MENU_ITEM}


def labelled(node):
    return any(relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
               for relation in node.getRelationSet())


def naming_problems(window):
    """One line per fault: the window, the control's role and its path from the window."""
    title = f'"{window.name}" ({window.getRoleName()})'
    found = []

    def visit(node, path):
        role = node.getRole()
        states = node.getState()
        nameless = not (node.name or "").strip()
        showing = states.contains(pyatspi.STATE_SHOWING)
        where = f"{node.getRoleName()} at {path}"
        if role in MENU_ITEMS and nameless:
            found.append(f"In {title}: the {where} has no name.")
        elif showing and states.contains(pyatspi.STATE_FOCUSABLE) and nameless:
            found.append(f"In {title}: the focusable {where} has no name.")
        if role == pyatspi.ROLE_COMBO_BOX and showing and not labelled(node):
            found.append(f"In {title}: the {where} is named only by the item it shows; "
                         "give it a label (a buddy).")
        if role in ITEM_VIEWS:
            return
        for index, child in enumerate(node):
            if child is not None:
                visit(child, f"{path}/{child.getRoleName()}[{index}]")

    visit(window, window.getRoleName())
    return found
